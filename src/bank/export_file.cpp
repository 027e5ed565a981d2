#include "bank/export_file.h"

#include "bank/bank_file.h"
#include "bank/csv_export.h"
#include "bank/journal_export.h"
#include "config/config_lines.h"
#include "config/configuration.h"
#include "platform/file_name.h"
#include "platform/file_signature.h"
#include "platform/folder_lock.h"
#include "platform/system_name.h"
#include "platform/text_encoding.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace zorb {

namespace {

const QString nothing = QStringLiteral(", non esporto nulla !");

bool sameFile(const QString& a, const QString& b) {
    const FileSignature first = signatureOf(a);
    const FileSignature second = signatureOf(b);
    return first.size >= 0 && second.size >= 0 && first.device == second.device &&
           first.inode == second.inode;
}

QString accountOf(const QString& bankFile) {
    QByteArray configuration;
    if (readWholeFile(QString::fromLatin1(configurationFileName), configuration) ==
        FileReading::Read) {
        const QString text = decodeUtf8OrWindows1252(configuration).text;
        for (const auto& [file, name] : accountLinesOf(text))
            if (file == bankFile || sameFile(file, bankFile))
                return registerAccountOf(name);
    }
    return registerAccountOf(accountNameOfFile(bankFile));
}

bool isRegister(const QString& name) {
    if (fileReading(name) != FileReading::Read)
        return false;
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && isBankFile(file.read(recordLength));
}

QString targetFault(const QString& out, const QString& bankFile) {
    const QString file = QStringLiteral("Il file ") + printableName(out);
    QByteArray path;
    if (!systemNameOf(out, path))
        return unreadableReason(out) + nothing;
    if (QFileInfo(out).isDir())
        return QStringLiteral("Il nome ") + printableName(out) +
               QStringLiteral(" e' quello di una cartella") + nothing;
    if (isDanglingLink(out))
        return file + QStringLiteral(" e' un collegamento a un file che non c'e'") + nothing;
    if (sameFile(out, bankFile))
        return file + QStringLiteral(" e' il file banca stesso") + nothing;
    if (isRegister(out))
        return file + QStringLiteral(" e' un file CC BANCA, non lo sostituisco") + nothing;
    return {};
}

} // namespace

ExportKind exportKindOfName(const QString& name) {
    return name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? ExportKind::Csv
                                                                     : ExportKind::Journal;
}

QString defaultExportName(const QString& bankFile, ExportKind kind) {
    const qsizetype slash = bankFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = bankFile.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash + 1 ? bankFile.first(dot) : bankFile;
    return stem + (kind == ExportKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".journal"));
}

ExportContent exportContent(ExportKind kind, const QString& bankFile, const QByteArray& bankBytes,
                            const RegisterQuery& query, const QString& heading) {
    const ExportedRegister listed = exportedRegister(bankBytes, query, printableName(bankFile));
    if (!listed.failure.isEmpty())
        return {{}, 0, listed.failure};
    const QString text = kind == ExportKind::Csv
                             ? csvText(listed)
                             : journalText(listed, accountOf(bankFile), heading);
    return {text.toUtf8(), listed.movements.size(), {}};
}

WriteOutcome writeExport(Clock& clock, const QString& out, const QString& bankFile,
                         const QByteArray& content) {
    // The checks and the replace under one hold of the lock, so that what was checked is
    // what is replaced.
    const FolderLock lock(out, clock);
    if (!lock.mayWrite())
        return {lock.failureText(out)};
    if (const QString fault = targetFault(out, bankFile); !fault.isEmpty())
        return {fault};
    return writeOutcome(out, replaceFile(lock, out, content));
}

} // namespace zorb
