/*
 * Writes a date and time by walking a pattern from left to right. At each place tokenAt looks for
 * the longest token; formatDate replaces it with its value, or copies one character when there is
 * none. The names come from the fixed English tables, so the user's locale does not change them.
 * The one thing remembered between tokens is whether the last was an hour, which decides what an
 * "m" means.
 */
#include "platform/date_format.h"

#include <array>

namespace zorb {

namespace {

constexpr std::array<const char*, 7> weekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

constexpr std::array<const char*, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

QString padded(int value, qsizetype width) {
    // Widens but never cuts: 5 at width 2 gives "05", 14 at width 1 stays "14".
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// "ddd" and "mmm" take the first three letters of the name, the longer tokens all of it.
QString named(const QString& name, qsizetype length) {
    return length == 3 ? name.left(3) : name;
}

// Longest first, so that "dddd" is not read as "dd" twice.
constexpr std::array<const char*, 16> tokens = {
    "dddd", "ddd", "dd", "d", "mmmm", "mmm", "mm", "m",
    "yyyy", "yy",  "hh", "h", "nn",   "n",   "ss", "s",
};

// Gives the length of the token at this place, or 0 for a literal character. Case counts, so a
// capital "D" is copied as it is.
qsizetype tokenAt(const QString& pattern, qsizetype at) {
    for (const char* token : tokens) {
        if (QStringView(pattern).mid(at).startsWith(QLatin1String(token)))
            return qsizetype(qstrlen(token));
    }
    return 0;
}

} // namespace

QString englishWeekdayName(const QDate& date) {
    if (!date.isValid())
        return QString();
    // The table begins with Sunday: 7 % 7 is 0, while Monday to Saturday keep 1 to 6.
    return QLatin1String(weekdayNames[date.dayOfWeek() % 7]); // Qt counts Sunday as 7
}

QString englishMonthName(const QDate& date) {
    if (!date.isValid())
        return QString();
    return QLatin1String(monthNames[date.month() - 1]);
}

QString formatDate(const QDateTime& when, const QString& pattern) {
    const QDate date = when.date();
    const QTime time = when.time();
    QString text;
    bool afterHour = false;
    for (qsizetype at = 0; at < pattern.size();) {
        const qsizetype length = tokenAt(pattern, at);
        if (length == 0) {
            // A literal leaves afterHour alone, so the colon of "hh:mm" does not part the minutes
            // from their hour.
            text += pattern[at++];
            continue;
        }
        const char kind = pattern[at].toLatin1();
        // In "hh:mm dd/mm" the first "mm" follows the hour and gives minutes; "dd" then clears the
        // flag, so the second gives the month. "mmm" and "mmmm" are month names even after an
        // hour.
        const bool minutes = kind == 'n' || (kind == 'm' && length <= 2 && afterHour);
        if (minutes)
            text += padded(time.minute(), length);
        else if (kind == 'd' && length <= 2)
            text += padded(date.day(), length);
        else if (kind == 'd')
            text += named(englishWeekdayName(date), length);
        else if (kind == 'm' && length <= 2)
            text += padded(date.month(), length);
        else if (kind == 'm')
            text += named(englishMonthName(date), length);
        else if (kind == 'y' && length == 2)
            text += padded(date.year() % 100, 2);
        else if (kind == 'y')
            text += padded(date.year(), 4);
        else if (kind == 'h')
            text += padded(time.hour(), length);
        else
            text += padded(time.second(), length);
        afterHour = kind == 'h';
        // Moves past the whole token; its length is at least 1 here, so the loop always advances.
        at += length;
    }
    return text;
}

} // namespace zorb
