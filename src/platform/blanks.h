#pragma once

#include <QString>

namespace zorb {

// Removes the blanks (spaces, nothing else) at both ends; tabs belong to the text.
QString trimBlanks(const QString& text);

} // namespace zorb
