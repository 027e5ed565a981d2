#include "bank/italian_names.h"

#include "platform/date_format.h"

#include <QHash>

namespace zorb {

QString italianName(const QString& english) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("Sunday"), QStringLiteral("Domenica")},
        {QStringLiteral("Monday"), QStringLiteral("Lunedi'")},
        {QStringLiteral("Tuesday"), QStringLiteral("Martedi'")},
        {QStringLiteral("Wednesday"), QStringLiteral("Mercoledi'")},
        {QStringLiteral("Thursday"), QStringLiteral("Giovedi'")},
        {QStringLiteral("Friday"), QStringLiteral("Venerdi'")},
        {QStringLiteral("Saturday"), QStringLiteral("Sabato")},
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
    };
    return names.value(english, english);
}

QString italianWeekdayName(const QDate& date) {
    return italianName(englishWeekdayName(date));
}

QString italianMonthName(const QDate& date) {
    return italianName(englishMonthName(date));
}

} // namespace zorb
