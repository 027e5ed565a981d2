#include "platform/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zorb {

namespace {

struct Layout {
    int minIntegerDigits = 0;
    bool grouped = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Layout layoutOf(const QString& pattern) {
    Layout layout;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView integerPart = QStringView(pattern).left(point < 0 ? pattern.size() : point);
    layout.minIntegerDigits = int(integerPart.count(QLatin1Char('0')));
    layout.grouped = integerPart.contains(QLatin1Char(','));
    if (point < 0)
        return layout;
    for (const QChar c : QStringView(pattern).mid(point + 1)) {
        if (c == QLatin1Char('0'))
            layout.minDecimals = ++layout.maxDecimals;
        else if (c == QLatin1Char('#'))
            ++layout.maxDecimals;
    }
    return layout;
}

// The magnitude as plain decimal digits, split at the point, taken from the shortest form
// that reads back as the same double: that is the number the user typed, so 2.675 is 2.675
// and not 2.67499999...
void shortestDigits(double magnitude, std::string& integer, std::string& fraction) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string text(buffer, end); // d[.ddd]e+x or d[.ddd]e-x
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1);
    if (e > 1)
        digits += text.substr(2, e - 2);
    const long pointAt = std::stol(text.substr(e + 1)) + 1; // integer digits in front
    const long count = long(digits.size());
    if (pointAt <= 0) {
        integer.clear();
        fraction = std::string(std::size_t(-pointAt), '0') + digits;
    } else if (pointAt >= count) {
        integer = digits + std::string(std::size_t(pointAt - count), '0');
        fraction.clear();
    } else {
        integer = digits.substr(0, std::size_t(pointAt));
        fraction = digits.substr(std::size_t(pointAt));
    }
}

// Adds one unit in the last place of integer+fraction.
void carry(std::string& integer, std::string& fraction) {
    for (std::string* part : {&fraction, &integer}) {
        for (auto it = part->rbegin(); it != part->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    integer.insert(integer.begin(), '1');
}

} // namespace

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    if (!std::isfinite(value))
        return locale.toString(value);
    const Layout layout = layoutOf(pattern);

    std::string integer;
    std::string fraction;
    shortestDigits(std::fabs(value), integer, fraction);
    if (fraction.size() > std::size_t(layout.maxDecimals)) {
        const bool up = fraction[std::size_t(layout.maxDecimals)] >= '5';
        fraction.resize(std::size_t(layout.maxDecimals));
        if (up)
            carry(integer, fraction);
    }
    fraction.resize(std::size_t(layout.maxDecimals), '0');
    while (fraction.size() > std::size_t(layout.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer.erase(0, firstDigit == std::string::npos ? integer.size() : firstDigit);
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (integer.size() < std::size_t(layout.minIntegerDigits))
        integer.insert(0, std::size_t(layout.minIntegerDigits) - integer.size(), '0');

    QString text;
    if (value < 0 && !zero)
        text += QLatin1Char('-');
    const QString group = locale.groupSeparator();
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (layout.grouped && i > 0 && (integer.size() - i) % 3 == 0)
            text += group;
        text += QLatin1Char(integer[i]);
    }
    if (!fraction.empty())
        text += locale.decimalPoint() + QLatin1String(fraction.data(), qsizetype(fraction.size()));
    return text;
}

QString alignRight(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace zorb
