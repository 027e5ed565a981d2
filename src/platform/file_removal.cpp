#include "platform/file_removal.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace zorb {

int removeFile(const QString& name) {
    return ::unlink(QFile::encodeName(name).constData()) == 0 ? 0 : errno;
}

QString notRemovedText(const QString& name, int error) {
    QString reason;
    switch (error) {
    case ENOENT:
        reason = QStringLiteral(", non esiste");
        break;
    case EISDIR:
        reason = QStringLiteral(", e' una cartella");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        reason = QStringLiteral(", permesso negato");
        break;
    default:
        break;
    }
    return QStringLiteral("Errore: il file %1 non e' stato cancellato%2 !").arg(name, reason);
}

} // namespace zorb
