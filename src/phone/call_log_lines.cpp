/*
 * Builds the call log's lines in fixed columns and reads them back. The stamp takes 19 characters,
 * the duration 5 and a blank 1, so the entry starts at index 25, where loggedCallOf cuts; a change
 * to any of these widths must change entryStart too.
 */
#include "phone/call_log_lines.h"

#include "platform/date_format.h"

#include <algorithm>

namespace zorb {

namespace {

// Column 26, counted from 1.
constexpr qsizetype entryStart = 25;

} // namespace

QString dialStamp(const QDateTime& dialled) {
    return formatDate(dialled, QStringLiteral("ddd dd/mm/yy hh:nn "));
}

// 3725 seconds give 3725 % 3600 = 125, shown as "02:05".
QString callDuration(qint64 seconds) {
    // A clock set back during the call would give a negative time.
    const qint64 shown = std::max<qint64>(seconds, 0) % 3600;
    return QStringLiteral("%1:%2")
        .arg(shown / 60, 2, 10, QLatin1Char('0'))
        .arg(shown % 60, 2, 10, QLatin1Char('0'));
}

QString calledEntry(const QString& number, const QString& textBox) {
    if (!textBox.isEmpty() && textBox.startsWith(number))
        return textBox;
    // An empty text box leaves the number and a blank, which still ends the number when the line
    // is read back.
    return number + QLatin1Char(' ') + textBox;
}

QString loggedCallLine(const QString& stamp, qint64 seconds, const QString& number,
                       const QString& textBox) {
    return stamp + callDuration(seconds) + QLatin1Char(' ') + calledEntry(number, textBox);
}

LoggedCall loggedCallOf(const QString& logLine) {
    // A line of 25 characters or fewer gives an empty number and an empty text box.
    const QString entry = logLine.mid(entryStart);
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    return {blank < 0 ? entry : entry.left(blank), entry};
}

} // namespace zorb
