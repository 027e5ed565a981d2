#include "platform/number_span.h"

namespace zorb {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isJoiner(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('/') ||
           c == QLatin1Char('.');
}

bool digitAt(QStringView text, qsizetype i) {
    return i >= 0 && i < text.size() && isDigit(text[i]);
}

} // namespace

TextSpan numberAt(QStringView text, qsizetype position) {
    qsizetype at = position;
    if (!digitAt(text, at)) {
        // On a joiner between two groups, a "+" before one, or just after the last digit.
        if (digitAt(text, at - 1) && !digitAt(text, at + 1))
            at -= 1;
        else if (at >= 0 && at < text.size() &&
                 (isJoiner(text[at]) || text[at] == QLatin1Char('+')) && digitAt(text, at + 1))
            at += 1;
        else
            return {};
    }
    qsizetype start = at;
    while (digitAt(text, start - 1) ||
           (start >= 2 && isJoiner(text[start - 1]) && digitAt(text, start - 2)))
        --start;
    qsizetype end = at + 1;
    while (digitAt(text, end) ||
           (end + 1 < text.size() && isJoiner(text[end]) && digitAt(text, end + 1)))
        ++end;
    if (start >= 1 && text[start - 1] == QLatin1Char('+'))
        --start;
    return {start, end - start};
}

} // namespace zorb
