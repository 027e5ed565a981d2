/*
 * Gives Italian weekday and month names from two fixed tables. A name is looked up by its English
 * text, a date by its position in the table, so the order of the entries matters as much as their
 * spelling.
 */
#include "bank/italian_names.h"

#include <array>

namespace zorb {

namespace {

struct Name {
    QString english;
    QString italian;
};

// Weekdays from Monday, as QDate counts them.
const std::array<Name, 7>& weekdays() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good and later calls build no strings.
    static const std::array<Name, 7> names = {{
        {QStringLiteral("Monday"), QStringLiteral("Lunedi'")},
        {QStringLiteral("Tuesday"), QStringLiteral("Martedi'")},
        {QStringLiteral("Wednesday"), QStringLiteral("Mercoledi'")},
        {QStringLiteral("Thursday"), QStringLiteral("Giovedi'")},
        {QStringLiteral("Friday"), QStringLiteral("Venerdi'")},
        {QStringLiteral("Saturday"), QStringLiteral("Sabato")},
        {QStringLiteral("Sunday"), QStringLiteral("Domenica")},
    }};
    return names;
}

const std::array<Name, 12>& months() {
    // An entry's place is the month number less one; moving an entry would rename months for dates
    // while the search by text still worked.
    static const std::array<Name, 12> names = {{
        {QStringLiteral("January"), QStringLiteral("Gennaio")},
        {QStringLiteral("February"), QStringLiteral("Febbraio")},
        {QStringLiteral("March"), QStringLiteral("Marzo")},
        {QStringLiteral("April"), QStringLiteral("Aprile")},
        {QStringLiteral("May"), QStringLiteral("Maggio")},
        {QStringLiteral("June"), QStringLiteral("Giugno")},
        {QStringLiteral("July"), QStringLiteral("Luglio")},
        {QStringLiteral("August"), QStringLiteral("Agosto")},
        {QStringLiteral("September"), QStringLiteral("Settembre")},
        {QStringLiteral("October"), QStringLiteral("Ottobre")},
        {QStringLiteral("November"), QStringLiteral("Novembre")},
        {QStringLiteral("December"), QStringLiteral("Dicembre")},
    }};
    return names;
}

} // namespace

// The comparison is exact, capitals included: "March" gives "Marzo", while "march" matches nothing
// and comes back unchanged.
QString italianName(const QString& english) {
    for (const Name& name : weekdays())
        if (name.english == english)
            return name.italian;
    for (const Name& name : months())
        if (name.english == english)
            return name.italian;
    return english;
}

// Straight from the tables: a register read names a weekday for every row it shows.
QString italianWeekdayName(const QDate& date) {
    // Wednesday is day 3 and so index 2. An invalid date has day 0, which would become an index
    // far outside the table, hence the test before it.
    return date.isValid() ? weekdays()[std::size_t(date.dayOfWeek() - 1)].italian : QString();
}

QString italianMonthName(const QDate& date) {
    // December, month 12, is index 11; an invalid date gives an empty name here too.
    return date.isValid() ? months()[std::size_t(date.month() - 1)].italian : QString();
}

} // namespace zorb
