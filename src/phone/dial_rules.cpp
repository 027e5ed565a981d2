#include "phone/dial_rules.h"

#include "platform/win1252.h"

namespace zorb {

QString digitsOf(const QString& selection) {
    QString digits;
    for (const QChar c : selection)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString withPrefix(const QString& number, const QString& prefix) {
    return number.startsWith(prefix) ? number : prefix + number;
}

QByteArray dialCommand(const QString& number) {
    QString printable;
    for (const QChar c : number)
        if (c >= QLatin1Char(' '))
            printable += c;
    return "atdt" + toWindows1252(printable) + "\r\n";
}

QByteArray modemResetCommand() {
    return QByteArrayLiteral("atz0\r\n");
}

} // namespace zorb
