#pragma once

#include "bank/register_rows.h"
#include "bank/register_walk.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

namespace zorb {

// What the charts and the summaries draw of the movements a read listed. Amounts in lire.

// A day with movements and the balance after its last one, as the balance column shows it.
struct DayPoint {
    QDate day;
    double balance;
};

// A month with movements: its income and outgoing and the balance after its last movement.
struct MonthTotals {
    QDate month; // its first day
    RegisterSums sums;
    double closingBalance;
};

struct ListedSeries {
    QList<DayPoint> days;      // in time order
    QList<MonthTotals> months; // in time order
    // Listed movements whose date is not a real day: no chart or summary can place them.
    qint64 undated = 0;
};

// The day points and month totals of what the query lists of the file. Where the file is not
// in date order, the day's and the month's closing balance is that of its last movement in
// the file.
ListedSeries listedSeries(QByteArrayView file, const RegisterQuery& query);

// A row of the summary: a month, a year, or the whole period.
struct SummaryRow {
    enum class Kind { Month, Year, Whole } kind;
    QString label; // "Gennaio 2026", "Anno 2026", "Tutto il periodo"
    RegisterSums sums;
    double closingBalance;
};

// One row per month, then one per year, then the whole period; none when there are no months.
QList<SummaryRow> summaryRows(const QList<MonthTotals>& months);

// The group of a movement's causale: its first two words, in capitals, one blank between
// them; a causale of one word is that word, a blank one "(senza causale)".
QString spendingGroupOf(QByteArrayView causale);
inline const QString noCausaleGroup = QStringLiteral("(senza causale)");

struct SpendingGroup {
    QString words;
    qint64 count = 0;
    double outgoing = 0; // negative
};

// The listed outgoing grouped by spendingGroupOf, the largest first (then by words); the
// sum of all of it in total.
QList<SpendingGroup> spendingGroups(QByteArrayView file, const RegisterQuery& query,
                                    double* total = nullptr);

} // namespace zorb
