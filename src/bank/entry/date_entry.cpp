#include "bank/entry/date_entry.h"

#include "platform/blanks.h"

namespace zorb {

namespace {

constexpr qsizetype dateLength = 8;
constexpr int centuryPivot = 30;

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number of two ASCII digits; -1 when either is something else.
int twoDigits(QStringView text, qsizetype at) {
    if (!isDigit(text[at]) || !isDigit(text[at + 1]))
        return -1;
    return (text[at].unicode() - '0') * 10 + (text[at + 1].unicode() - '0');
}

} // namespace

std::optional<QString> rewrittenDateText(const QString& text) {
    // Line breaks go alone; the year is shortened on the next call, when the length of 10 counts
    // real characters.
    if (holdsLineBreak(text)) {
        QString kept = text;
        kept.removeIf(isLineBreak);
        return kept;
    }
    if (text.size() == 10 && text[5] == QLatin1Char('/'))
        return text.first(6) + text.sliced(8);
    return std::nullopt;
}

DateReading readDateText(QStringView text) {
    if (text.size() != dateLength)
        return {DateReading::Incomplete, {}};
    const int day = twoDigits(text, 0);
    const int month = twoDigits(text, 3);
    const int year = twoDigits(text, 6);
    const bool slashes = text[2] == QLatin1Char('/') && text[5] == QLatin1Char('/');
    const QDate date(yearOfTwoDigits(year), month, day);
    if (!slashes || day < 0 || month < 0 || year < 0 || !date.isValid())
        return {DateReading::Invalid, {}};
    return {DateReading::Valid, date};
}

// The length is tested first, so the third character exists.
bool dateTextPasses(QStringView text) {
    return text.size() == dateLength && text[2] == QLatin1Char('/');
}

int yearOfTwoDigits(int year) {
    return year < centuryPivot ? 2000 + year : 1900 + year;
}

} // namespace zorb
