#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace zorb
