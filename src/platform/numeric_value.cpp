/*
 * Reads the number at the start of a text, with one template serving both string view types: it
 * copies the accepted characters into a plain buffer and converts that with from_chars, which
 * ignores the locale.
 */
#include "platform/numeric_value.h"

#include <charconv>
#include <string>

namespace zorb {

namespace {

template <typename Text> double leadingNumber(Text text) {
    std::string number; // short amounts stay in the string's own buffer
    number.reserve(15);
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        // A plus is skipped but not copied, since from_chars does not accept one.
        if (text[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += char(c.unicode());
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += '.';
            point = true;
        } else {
            // The first other character, or a second point, ends the number: "1.2.3" reads as 1.2.
            break;
        }
    }
    // A sign or a point alone is no number.
    if (!digits)
        return 0;
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace

double numericValue(QStringView text) {
    return leadingNumber(text);
}

double numericValue(QLatin1StringView text) {
    return leadingNumber(text);
}

} // namespace zorb
