#include "cli/export_run.h"

#include "cli/command_run.h"

#include "bank/export_file.h"
#include "platform/file_name.h"
#include "platform/whole_file.h"

#include <QTextStream>

namespace zorb {

namespace {

QString missingText(const QString& name) {
    const QString why = notToMakeText(name);
    return why.isEmpty()
               ? QStringLiteral("Il file ") + printableName(name) + QStringLiteral(" non esiste !")
               : why;
}

} // namespace

int runExport(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err) {
    const ExportKind kind =
        line.exportFormat == QLatin1String("csv") ? ExportKind::Csv : ExportKind::Journal;
    QByteArray bytes;
    switch (readWholeFile(line.bankFile, bytes)) {
    case FileReading::Read:
        break;
    case FileReading::Missing:
        err << missingText(line.bankFile) << '\n';
        return exitFailed;
    case FileReading::Unreadable:
        err << unreadableReason(line.bankFile) << QStringLiteral(" !\n");
        return exitFailed;
    }
    const ExportContent content =
        exportContent(kind, line.bankFile, bytes, RegisterQuery{},
                      QStringLiteral("Conto corrente ") + printableName(line.bankFile) +
                          QStringLiteral(": tutti i movimenti"));
    if (!content.failure.isEmpty()) {
        err << content.failure << '\n';
        return exitFailed;
    }
    if (line.exportOut == QLatin1String("-")) {
        out << QString::fromUtf8(content.bytes);
        return exitDone;
    }
    const QString target =
        line.exportOut.isEmpty() ? defaultExportName(line.bankFile, kind) : line.exportOut;
    const WriteOutcome written = writeExport(clock, target, line.bankFile, content.bytes);
    if (!written.failure.isEmpty() && !written.changed) {
        err << written.failure << '\n';
        return exitFailed;
    }
    out << QStringLiteral("%1 movimenti esportati in %2\n")
               .arg(content.movements)
               .arg(printableName(target));
    if (!written.failure.isEmpty())
        err << written.failure << '\n'; // written, but the disk did not confirm it
    return exitDone;
}

} // namespace zorb
