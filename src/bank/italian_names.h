#pragma once

#include <QDate>
#include <QString>

namespace zorb {

// The Italian form of an English weekday or month name; any other text stays as it is.
QString italianName(const QString& english);

// The Italian weekday and month names of a date; empty for an invalid date.
QString italianWeekdayName(const QDate& date);
QString italianMonthName(const QDate& date);

} // namespace zorb
