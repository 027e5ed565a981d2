#include "platform/system_name.h"

#include "platform/file_name.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <climits>

namespace zorb {

bool systemNameOf(const QString& name, QByteArray& bytes) {
    if (name.isEmpty() || hasControlCharacter(name)) {
        errno = EINVAL;
        return false;
    }
    if (name.endsWith(QLatin1Char('/'))) {
        errno = EISDIR;
        return false;
    }
    bytes = QFile::encodeName(name);
    // PATH_MAX counts the closing NUL, NAME_MAX below does not: hence >= here and > there.
    if (bytes.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    for (const QByteArray& part : bytes.split('/')) {
        if (part.size() > NAME_MAX) {
            errno = ENAMETOOLONG;
            return false;
        }
    }
    return true;
}

QString nameOfSystem(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace zorb
