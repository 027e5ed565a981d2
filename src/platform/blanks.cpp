/*
 * Strips the spaces around a text and finds line breaks in it.
 */
#include "platform/blanks.h"

#include <algorithm>

namespace zorb {

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    // Stops at begin, so a text of spaces alone gives an empty one; "  a " ends with begin 2 and
    // end 3.
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool holdsLineBreak(QStringView text) {
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

} // namespace zorb
