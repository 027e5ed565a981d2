#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace zorb {

// The digits of a selected text, in their order; the rest is dropped.
QString digitsOf(const QString& selection);

// The number with the prefix in front, unless it already begins with it.
QString withPrefix(const QString& number, const QString& prefix);

// The modem's dial command for the number box. Characters below a blank are left out, so
// that a typed or pasted line break cannot end the command and start another.
QByteArray dialCommand(const QString& number);

// The reset that frees the line for the telephone.
QByteArray modemResetCommand();

// Whether the configured port is "tel", in any case: the desktop's telephone handler stands
// in for the modem. No serial port has that name.
bool isTelephonePort(const QString& port);

// The tel: URL (RFC 3966) of the number box: its digits, "*" and "#" in their order, and a "+"
// only as the first character. Nothing else of the box reaches the URL, so no text in it can
// give another scheme or add parts. Empty when none of them is left.
QUrl telephoneUrl(const QString& number);

} // namespace zorb
