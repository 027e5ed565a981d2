#include "import/statement_import.h"

#include "history/version_store.h"
#include "import/camt_statement.h"
#include "import/import_summary.h"
#include "import/imported_ids.h"
#include "import/library_names.h"
#include "import/mt940_statement.h"
#include "import/ofx_statement.h"
#include "import/statement_columns.h"
#include "import/statement_format.h"
#include "platform/folder_lock.h"
#include "platform/whole_file.h"

namespace zorb {

namespace {

QString missingLibraryText(const QString& name, const QString& soname) {
    return QStringLiteral("Non posso leggere il file ") + name +
           QStringLiteral(": manca la libreria ") + soname + QStringLiteral(" !");
}

QString statementUnreadable(const QString& name, TableFault fault) {
    const QString file = QStringLiteral("Il file ") + name;
    switch (fault) {
    case TableFault::None:
        break;
    case TableFault::Empty:
        return file + QStringLiteral(" e' vuoto, non e' un estratto conto !");
    case TableFault::TooLarge:
        return file + QStringLiteral(" e' troppo grande per un estratto conto !");
    case TableFault::NotATable:
        break;
    case TableFault::MissingLibrary:
        return missingLibraryText(name, QLatin1String(zipLibrarySoname()));
    }
    return file + QStringLiteral(" non e' un estratto conto (CSV, TSV, XLSX, CAMT, OFX o MT940) !");
}

// The register's bytes for a plan: none for a register still to be made, unless its name looks
// like a slip.
QString registerBytes(const QString& bankFile, QByteArray& bytes) {
    // A name is questioned only when there is no such file yet; an existing register is read
    // whatever it is called.
    if (fileReading(bankFile) == FileReading::Missing)
        if (const QString notToMake = notToMakeText(bankFile); !notToMake.isEmpty())
            return notToMake;
    return readBeforeChange(bankFile, bytes, true);
}

} // namespace

StatementReading statementOfFile(const QString& statementFile) {
    StatementReading reading;
    if (regularFileSize(statementFile) > maxStatementBytes) {
        reading.failure = statementUnreadable(statementFile, TableFault::TooLarge);
        return reading;
    }
    QByteArray bytes;
    switch (readWholeFile(statementFile, bytes)) {
    case FileReading::Read:
        break;
    case FileReading::Missing:
        reading.failure =
            QStringLiteral("Il file ") + statementFile + QStringLiteral(" non esiste !");
        return reading;
    case FileReading::Unreadable:
        reading.failure = unreadableReason(statementFile) + QStringLiteral(" !");
        return reading;
    }
    switch (statementFormatOf(bytes)) {
    case StatementFormat::Camt:
        return camtStatementOf(bytes);
    case StatementFormat::Ofx:
        reading = ofxStatementOfBytes(bytes);
        if (!reading.missingLibrary.isEmpty())
            reading.failure = missingLibraryText(statementFile, reading.missingLibrary);
        return reading;
    case StatementFormat::Mt940:
        return mt940StatementOf(bytes);
    case StatementFormat::Table:
        break;
    }
    const TableReading table = readStatementTable(bytes);
    if (table.fault != TableFault::None) {
        reading.failure = statementUnreadable(statementFile, table.fault);
        if (table.fault == TableFault::MissingLibrary)
            reading.missingLibrary = QLatin1String(zipLibrarySoname());
        return reading;
    }
    QByteArray profile;
    if (readWholeFile(QString::fromLatin1(statementProfileName), profile) != FileReading::Read)
        profile.clear();
    return statementOf(table.table, profile);
}

ImportPreview previewImport(const QString& statementFile, const QString& bankFile) {
    ImportPreview preview;
    StatementReading reading = statementOfFile(statementFile);
    if (!reading.failure.isEmpty()) {
        preview.failure = reading.failure;
        return preview;
    }
    if (const QString failure = registerBytes(bankFile, preview.registerFile); !failure.isEmpty()) {
        preview.failure = failure;
        return preview;
    }
    preview.statement = std::move(reading.statement);
    preview.plan =
        importPlan(preview.statement, preview.registerFile, lirePerEuro, importedIdsOf(bankFile));
    return preview;
}

ImportWrite writeImport(Clock& clock, const QString& bankFile, const ImportPreview& shown,
                        const QList<bool>& switched) {
    const FolderLock lock(bankFile, clock);
    if (!lock.mayWrite())
        return {{lock.failureText(bankFile)}};
    QByteArray bytes;
    if (const QString failure = registerBytes(bankFile, bytes); !failure.isEmpty())
        return {{failure}};
    ImportPlan plan = plannedAgain(shown.plan, bytes, importedIdsOf(bankFile));
    int count = 0;
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        PlannedRow& row = plan.rows[i];
        row.chosen =
            i < shown.plan.rows.size() && stillImported(shown.plan.rows[i], switched.value(i), row);
        count += row.chosen;
    }
    if (count == 0)
        return {};
    const BankChange changed = withImported(bytes, recordsToImport(plan));
    if (changed.fault != BankFault::None)
        return {{bankFaultText(changed.fault, bankFile, changed.badRecord)}};
    // The ids go first: one whose movement then fails to be written matches nothing, and its
    // row is simply new again next time.
    QStringList ids;
    for (const PlannedRow& row : plan.rows)
        if (row.chosen && !row.id.isEmpty())
            ids.append(row.id);
    if (const QString failure = keepImportedIds(clock, lock, ids); !failure.isEmpty())
        return {{failure}};
    const VersionNote note{QStringLiteral("importati %1 movimenti").arg(count)};
    return {replaceKeepingVersion(clock, lock, bankFile, bytes, changed.content, note), count};
}

} // namespace zorb
