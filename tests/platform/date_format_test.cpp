/*
 * Checks the date patterns against fixed moments. The default locale is changed for the length of
 * the test and put back at its end, because it is shared by the whole process.
 */
#include "platform/date_format.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(DateFormat, TokensNamesAndMinutesAfterHours) {
    // The names must not follow the default locale, so make it one whose names differ.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    // Day 22 cannot be a month, and minute 7 differs from month 12, so swapped fields show up. The
    // January moment has one-digit parts, which tells d from dd and h from hh.
    const QDateTime tuesday(QDate(2026, 12, 22), QTime(15, 7, 9));
    const QDateTime january(QDate(2027, 1, 5), QTime(9, 3, 4));
    struct Case {
        QDateTime when;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {tuesday, "ddd  dd/mm/yyyy  hh:nn", "Tue  22/12/2026  15:07"},
        {tuesday, "dd/mm/yy", "22/12/26"},
        {tuesday, "hh:mm", "15:07"},
        {tuesday, "dd-mmm-yy", "22-Dec-26"},
        {tuesday, "ddd dd/mm/yy hh:nn ", "Tue 22/12/26 15:07 "},
        {tuesday, "dddd", "Tuesday"},
        {tuesday, "mmmm", "December"},
        {tuesday, "hh:nn:ss", "15:07:09"},
        {tuesday, "dd/mm hh:mm", "22/12 15:07"},
        {tuesday, "hh dd/mm", "15 22/12"}, // a day in between: month again
        {tuesday, "hh mmm", "15 Dec"},     // names are always months
        {january, "d/m/yyyy h:n:s", "5/1/2027 9:3:4"},
        {january, "dddd d mmmm", "Tuesday 5 January"},
        {january, "h.m", "9.3"},
        {QDateTime(QDate(2026, 12, 20), QTime(0, 0)), "ddd dddd", "Sun Sunday"},
        {QDateTime(QDate(2026, 12, 26), QTime(0, 0)), "ddd dddd", "Sat Saturday"},
        {QDateTime(QDate(2005, 3, 1), QTime(0, 0)), "dd/mm/yy mmm", "01/03/05 Mar"},
        {QDateTime(QDate(2000, 9, 30), QTime(23, 59, 0)), "mmmm yyyy hh:nn",
         "September 2000 23:59"},
    };
    // A failed EXPECT goes on to the next row, so the loop cannot leave the test before the old
    // locale is set back.
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(c.when, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
            << c.pattern;

    QLocale::setDefault(previous);
}

} // namespace
} // namespace zorb
