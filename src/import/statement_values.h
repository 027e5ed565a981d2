#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace zorb {

// A statement's date cell: dd/mm/yyyy or dd/mm/yy ("/", "." or "-" between, a time after it
// allowed), ISO yyyy-mm-dd (with "T..." or " hh:mm:ss" after it), or a spreadsheet serial
// number (20000-80000, 1900 leap bug included, a fraction for the time allowed). Two-digit
// years read as the date box reads them: 00-29 are 2000-2029, 30-99 1930-1999. A format
// ("dd/mm/yyyy", "gg.mm.aa", "mm/dd/yyyy", "yyyy-mm-dd") is tried before the forms above.
std::optional<QDate> statementDate(QStringView text, const QString& format = {});

// Whether a date format of the forms above is one statementDate can follow.
bool isDateFormat(const QString& format);

// A statement's amount cell in euro cents: "1.234,56", "-1.234,56", "1234.56", "1,234.56",
// "12", "+12,5", "12,50-", with "EUR" or "€" before or after it. Without a decimal point given,
// the last separator decides: one followed by three digits, alone or repeated, groups
// thousands; any other is the decimal point. More than two decimals pass only when they are
// a spreadsheet's rounding noise ("0.30000000000000004").
std::optional<qint64> statementCents(QStringView text, QChar decimalPoint = {});

} // namespace zorb
