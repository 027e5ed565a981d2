#include "import/imported_ids.h"

#include "platform/error_reason.h"
#include "platform/folder_lock.h"
#include "platform/link_target.h"
#include "platform/private_folder.h"
#include "platform/safe_replace.h"
#include "platform/system_name.h"
#include "platform/whole_file.h"

#include <algorithm>

namespace zorb {

namespace {

QString idsFolderOf(const LinkTarget& target) {
    return nameOfSystem(target.folder) + QLatin1Char('/') + QLatin1String(importedIdsFolderName);
}

QString idsFileOf(const LinkTarget& target) {
    return idsFolderOf(target) + QLatin1Char('/') + nameOfSystem(target.name);
}

QString notKeptText(const QString& why) {
    return QStringLiteral("Non posso salvare gli identificativi dei movimenti importati%1, "
                          "nulla e' stato scritto !")
        .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')'));
}

} // namespace

QSet<QString> importedIdsOfBytes(QByteArrayView bytes) {
    QSet<QString> ids;
    for (const QByteArray& line : bytes.toByteArray().split('\n'))
        if (!line.isEmpty())
            ids.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
    return ids;
}

QByteArray importedIdsBytes(const QSet<QString>& ids) {
    QList<QByteArray> lines;
    lines.reserve(ids.size());
    for (const QString& id : ids)
        lines.append(id.toUtf8().toPercentEncoding());
    std::sort(lines.begin(), lines.end());
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    return bytes;
}

QSet<QString> importedIdsOf(const QString& bankFile) {
    LinkTarget target;
    if (!resolveLinkTarget(bankFile, target))
        return {};
    QByteArray bytes;
    if (readWholeFile(idsFileOf(target), bytes) != FileReading::Read)
        return {};
    return importedIdsOfBytes(bytes);
}

QString keepImportedIds(Clock& clock, const FolderLock& lock, const QStringList& ids) {
    if (ids.isEmpty())
        return {};
    const LinkTarget& target = lock.target();
    if (const int error = makePrivateFolder(idsFolderOf(target)); error != 0)
        return notKeptText(errorReason(error));
    const QString file = idsFileOf(target);
    const FolderLock idsLock(file, clock);
    if (!idsLock.mayWrite())
        return notKeptText({});
    QByteArray bytes;
    QSet<QString> kept;
    switch (readWholeFile(file, bytes)) {
    case FileReading::Read:
        kept = importedIdsOfBytes(bytes);
        break;
    case FileReading::Missing:
        break;
    case FileReading::Unreadable:
        return notKeptText(unreadableReason(file)); // rewriting it would lose the ids in it
    }
    const qsizetype before = kept.size();
    for (const QString& id : ids)
        kept.insert(id);
    if (kept.size() == before)
        return {};
    const ReplaceResult written = replaceFile(idsLock, file, importedIdsBytes(kept));
    return written.ok() ? QString() : notKeptText(errorReason(written.error));
}

} // namespace zorb
