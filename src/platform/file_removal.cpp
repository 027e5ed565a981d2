/*
 * Unlinks a file by its system name and words the failure from the error code.
 */
#include "platform/file_removal.h"

#include "platform/error_reason.h"

#include "platform/system_name.h"

#include <cerrno>
#include <unistd.h>

namespace zorb {

int removeFile(const QString& name) {
    QByteArray path;
    if (!systemNameOf(name, path))
        return errno;
    return ::unlink(path.constData()) == 0 ? 0 : errno;
}

QString notRemovedText(const QString& name, int error) {
    QString reason;
    if (error == ENOENT)
        reason = QStringLiteral(", non esiste");
    else if (error == EISDIR)
        reason = QStringLiteral(", e' una cartella");
    else
        reason = errorReason(error);
    // Both arguments are filled in by one call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("Errore: il file %1 non e' stato cancellato%2 !").arg(name, reason);
}

} // namespace zorb
