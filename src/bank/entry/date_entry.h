#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace zorb {

// What the date box makes of a text before reading it: line breaks (from a paste) dropped, and
// a four-digit year cut to two, 25/12/1999 to 25/12/99. Nothing when the text stays.
std::optional<QString> rewrittenDateText(const QString& text);

// A date box text of 8 characters is read as "dd/mm/yy", years 00-29 meaning 2000-2029 and
// 30-99 meaning 1930-1999; only "/" separates. Shorter or longer texts are still being typed.
struct DateReading {
    enum Kind { Incomplete, Valid, Invalid } kind;
    QDate date;
};
DateReading readDateText(QStringView text);

// A two-digit year as the date box reads it: 00-29 are 2000-2029, 30-99 are 1930-1999.
int yearOfTwoDigits(int year);

// The save's check of the date: 8 characters with "/" third.
bool dateTextPasses(QStringView text);

} // namespace zorb
