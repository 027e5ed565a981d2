#include "cli/command_run.h"

#include "cli/export_run.h"
#include "config/config_lines.h"
#include "config/configuration.h"
#include "import/import_summary.h"
#include "import/statement_import.h"
#include "platform/number_format.h"
#include "platform/whole_file.h"

#include <QTextStream>

namespace zorb {

namespace {

// One line per row: its state, date, causale and amount in euro, as the register would hold it.
QString rowLine(const StatementRow& row, const PlannedRow& planned) {
    static const NumberFormatter euro(QStringLiteral("###,##0.00"));
    // The placeholder is as wide as a real date, so the columns after it stay aligned.
    const QString date = row.date.isValid() ? row.date.toString(QStringLiteral("dd/MM/yy"))
                                            : QStringLiteral("--/--/--");
    // The five texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls a causale holding "%5" would itself be filled in.
    return QStringLiteral("%1  %2  %3  %4  (riga %5)")
        .arg(plannedStateText(planned).leftJustified(18), date, shownCausale(row, planned),
             alignRight(euro(double(row.cents) / 100), 12), QString::number(row.line));
}

// The bank file to import into: the one named, or the first of zorb.cfg.
QString bankFileOf(const CommandLine& line, QString& failure) {
    // An empty result always comes with `failure` set, which is how runImport tells that there is
    // no bank file. A file named with --into is taken without reading zorb.cfg.
    if (!line.bankFile.isEmpty())
        return line.bankFile;
    QByteArray bytes;
    if (readWholeFile(QString::fromLatin1(configurationFileName), bytes) != FileReading::Read) {
        failure = QStringLiteral("Manca il File zorb.cfg: indica il file banca con --into !");
        return {};
    }
    const QStringList banks = parseConfiguration(bytes).bankFiles;
    if (banks.isEmpty())
        failure = QStringLiteral("zorb.cfg non nomina un file banca: indicalo con --into !");
    return banks.value(0);
}

int runImport(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err) {
    QString failure;
    const QString bankFile = bankFileOf(line, failure);
    if (bankFile.isEmpty()) {
        err << failure << '\n';
        return exitFailed;
    }
    const ImportPreview preview = previewImport(line.statement, bankFile);
    if (!preview.failure.isEmpty()) {
        err << preview.failure << '\n';
        return exitFailed;
    }
    int firstError = 0;
    for (qsizetype i = 0; i < preview.plan.rows.size(); ++i) {
        const PlannedRow& planned = preview.plan.rows[i];
        const StatementRow& row = preview.statement.rows[i];
        out << rowLine(row, planned) << '\n';
        if (planned.state == PlannedState::Error && firstError == 0)
            firstError = row.line;
    }
    out << stateCountsText(importCounts(preview.plan)) << QStringLiteral(": ");
    if (line.dryRun) {
        out << QStringLiteral("nulla e' stato scritto (--dry-run)\n");
        return exitDone;
    }
    // A row that cannot be read may be a movement: a script would never learn it was left out.
    if (firstError != 0) {
        out << QStringLiteral("nulla e' stato scritto\n");
        err << QStringLiteral("La riga %1 dell'estratto non si legge, nulla e' stato scritto !\n")
                   .arg(firstError);
        return exitFailed;
    }
    const ImportWrite written = writeImport(clock, bankFile, preview, {});
    if (!written.outcome.failure.isEmpty() && !written.outcome.changed) {
        out << QStringLiteral("nulla e' stato scritto\n");
        err << written.outcome.failure << '\n';
        return exitFailed;
    }
    out << QStringLiteral("%1 movimenti importati in %2\n").arg(written.imported).arg(bankFile);
    if (!written.outcome.failure.isEmpty())
        err << written.outcome.failure << '\n'; // written, but the disk did not confirm it
    return exitDone;
}

} // namespace

int runCommandLine(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err) {
    switch (line.action) {
    case CommandLine::Action::Help:
        out << helpText();
        return exitDone;
    case CommandLine::Action::Version:
        out << versionText();
        return exitDone;
    case CommandLine::Action::Import:
        return runImport(line, clock, out, err);
    case CommandLine::Action::Export:
        return runExport(line, clock, out, err);
    case CommandLine::Action::Wrong:
        err << QStringLiteral("zorb: ") << line.wrong << QStringLiteral(" (zorb --help)\n");
        return exitWrongLine;
    case CommandLine::Action::Window:
        break;
    }
    return exitWrongLine;
}

} // namespace zorb
