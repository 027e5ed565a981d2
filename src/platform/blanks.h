#pragma once

#include <QString>

namespace zorb {

// Removes the blanks (spaces, nothing else) at both ends; tabs belong to the text.
QString trimBlanks(const QString& text);

// CR or LF: what a paste brings into a one-line box.
bool isLineBreak(QChar c);
bool holdsLineBreak(QStringView text);

} // namespace zorb
