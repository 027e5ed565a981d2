#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorb {

// Shows a date and time the way a Visual Basic pattern asks for: d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss. An m or mm right after an hour (only literal characters between)
// means minutes, as in "hh:mm". Every other character is copied. Names are always English;
// the Italian ones are built from them elsewhere.
QString formatDate(const QDateTime& when, const QString& pattern);

// "Sunday".."Saturday"; empty for an invalid date.
QString englishWeekdayName(const QDate& date);

// "January".."December"; empty for an invalid date.
QString englishMonthName(const QDate& date);

} // namespace zorb
