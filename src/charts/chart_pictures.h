#pragma once

#include "charts/money_series.h"

#include <QList>

class QChart;

namespace zorb {

// The window's charts, each a new QChart for the caller to own, amounts in lire or euro.
// Every value axis holds zero; with nothing to draw a chart says so in its title.
inline constexpr int balanceTab = 0, monthsTab = 1, groupsTab = 2;

// The day's closing balance as a line, the zero line marked.
QChart* balanceChart(const QList<DayPoint>& days, bool euro);

// Income and outgoing per month as bars, the month's net as a line. Each month is named up
// to namedMonths of them; past that the years are.
inline constexpr int namedMonths = 18;
QChart* monthsChart(const QList<MonthTotals>& months, bool euro);

// The largest groups of outgoing as bars, the largest on top; the others as one bar.
inline constexpr int groupBars = 12;
QChart* groupsChart(const QList<SpendingGroup>& groups, bool euro);

// What the charts say when there is nothing to draw.
inline const QString nothingToDraw = QStringLiteral("Nessun movimento da mostrare");

// A point of the balance line: the day at noon UTC, in milliseconds as the time axis counts
// them.
qreal timeOf(const QDate& day);

} // namespace zorb
