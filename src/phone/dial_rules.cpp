/*
 * Turns the text of the call window into what a modem or the desktop's telephone can be asked to
 * dial. The functions keep no state; the dialer uses isTelephonePort to choose between dialCommand
 * and telephoneUrl.
 */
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
    // Every text begins with the empty one, so an empty prefix leaves the number as it is.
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

bool isTelephonePort(const QString& port) {
    return port.compare(QLatin1String("tel"), Qt::CaseInsensitive) == 0;
}

QUrl telephoneUrl(const QString& number) {
    QString subscriber;
    for (const QChar c : number) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // Only a plus met before any kept character counts: " +39 (055) 12+3" becomes "+39055123".
        const bool leadingPlus = c == QLatin1Char('+') && subscriber.isEmpty();
        if (digit || c == QLatin1Char('*') || c == QLatin1Char('#') || leadingPlus)
            subscriber += c;
    }
    // A lone plus has nothing to dial; the empty URL is what dialOnDesktop tests for.
    if (subscriber.isEmpty() || subscriber == QLatin1String("+"))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    // Taken as it is, never as escapes; QUrl escapes the "#", which would start a fragment.
    url.setPath(subscriber, QUrl::DecodedMode);
    return url;
}

} // namespace zorb
