/*
 * Formats doubles by a pattern, working on decimal digits as text, not by binary arithmetic. The
 * constructor reduces the pattern to digit counts and a grouping flag. Each call then gets the
 * digits from shortestDigits, rounds them with carry, trims or pads both parts to those counts and
 * writes sign, groups and separators into one string.
 */
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace zorb {

namespace {

// The magnitude as plain decimal digits, split at the point, taken from the shortest form
// that reads back as the same double: that is the number the user typed, so 2.675 is 2.675
// and not 2.67499999...
void shortestDigits(double magnitude, std::string& integer, std::string& fraction) {
    char buffer[32];
    // Below this bound a whole double fits a qint64 exactly, so the cast loses nothing.
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        // Whole lire, the common case, need no scientific form.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, qint64(magnitude)).ptr;
        integer.assign(buffer, end);
        fraction.clear();
        return;
    }
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer)); // d[.ddd]e+x or d[.ddd]e-x
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, 1));
    if (e > 1)
        digits += text.substr(2, e - 2);
    const char* exponent = buffer + e + 1;
    if (*exponent == '+')
        ++exponent;
    long pointAt = 0;
    std::from_chars(exponent, end, pointAt);
    // The scientific form has one digit before the point, so the point stands after exponent + 1
    // digits. 2.675e+00 gives digits 2675 and pointAt 1, so "2" and "675"; 5e-02 gives pointAt -1,
    // so an empty integer and "05".
    ++pointAt; // integer digits in front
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
    // From the last digit leftwards, nines turn to 0 until another digit takes the unit.
    for (std::string* part : {&fraction, &integer}) {
        for (auto it = part->rbegin(); it != part->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    // Only nines, or no digits at all: 0.995 cut to two decimals arrives as "" and "99" and leaves
    // as "1" and "00".
    integer.insert(integer.begin(), '1');
}

} // namespace

// "###,##0.00" gives one mandatory integer digit, grouping and exactly two decimals; "0.0##" gives
// one to three decimals.
NumberFormatter::NumberFormatter(const QString& pattern, const QLocale& locale)
    : locale_(locale), group_(locale.groupSeparator()), point_(locale.decimalPoint()) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView integerPart = QStringView(pattern).left(point < 0 ? pattern.size() : point);
    minIntegerDigits_ = int(integerPart.count(QLatin1Char('0')));
    grouped_ = integerPart.contains(QLatin1Char(','));
    if (point < 0)
        return;
    for (const QChar c : QStringView(pattern).mid(point + 1)) {
        // A '0' makes the '#' places before it mandatory too: "0.#0" asks for two decimals.
        if (c == QLatin1Char('0'))
            minDecimals_ = ++maxDecimals_;
        else if (c == QLatin1Char('#'))
            ++maxDecimals_;
    }
}

QString NumberFormatter::operator()(double value) const {
    if (!std::isfinite(value))
        return locale_.toString(value);

    std::string integer;
    std::string fraction;
    shortestDigits(std::fabs(value), integer, fraction);
    // The first digit dropped decides alone: 5 or more rounds the magnitude up, so halves go away
    // from zero for either sign.
    if (fraction.size() > std::size_t(maxDecimals_)) {
        const bool up = fraction[std::size_t(maxDecimals_)] >= '5';
        fraction.resize(std::size_t(maxDecimals_));
        if (up)
            carry(integer, fraction);
    }
    // Pads to the most decimals, then drops zeros down to the fewest: 2.5 under "0.0##" goes from
    // "500" to "5".
    fraction.resize(std::size_t(maxDecimals_), '0');
    while (fraction.size() > std::size_t(minDecimals_) && fraction.back() == '0')
        fraction.pop_back();

    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer.erase(0, firstDigit == std::string::npos ? integer.size() : firstDigit);
    // Tested after rounding, so that -0.001 under "0.00" shows no minus sign.
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (integer.size() < std::size_t(minIntegerDigits_))
        integer.insert(0, std::size_t(minIntegerDigits_) - integer.size(), '0');

    // Built in place: a register read formats two numbers for every row it shows.
    const std::size_t groups = grouped_ ? (integer.size() + 2) / 3 : 1;
    // Room for a sign and a point that may not be written; the truncate at the end drops what is
    // left over.
    QString text(qsizetype(1 + integer.size() + (groups - 1) * group_.size() + point_.size() +
                           fraction.size()),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (value < 0 && !zero)
        *out++ = QLatin1Char('-');
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in 1234567 before the 2 and
        // the 5.
        if (grouped_ && i > 0 && (integer.size() - i) % 3 == 0)
            out = std::copy(group_.cbegin(), group_.cend(), out);
        *out++ = QLatin1Char(integer[i]);
    }
    if (!fraction.empty()) {
        out = std::copy(point_.cbegin(), point_.cend(), out);
        for (const char digit : fraction)
            *out++ = QLatin1Char(digit);
    }
    text.truncate(out - text.constData());
    return text;
}

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    return NumberFormatter(pattern, locale)(value);
}

QString alignRight(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace zorb
