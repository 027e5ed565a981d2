/*
 * Sorts errno values into the tails of a user message; a file size limit or a spent quota counts
 * as a full disk.
 */
#include "platform/error_reason.h"

#include <cerrno>

namespace zorb {

QString errorReason(int error) {
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral(", disco pieno");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral(", permesso negato");
    default:
        return {};
    }
}

} // namespace zorb
