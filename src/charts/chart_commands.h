#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace zorb {

class MainWindow;

// The commands that show the last read another way: the chart window, the month summary and
// where the money goes. The chart window lives in a library of its own (it needs Qt Charts);
// the program hands its opener over with setChartOpener, and without one Ctrl+G says so.
void connectCharts(MainWindow& w);
void setChartOpener(MainWindow& w, std::function<void()> open);

// "Riepilogo": the months, the years and the whole period of what the last read listed, in
// the grid, printed when the printer is on and written to the spreadsheet file when the read
// was from a date, as a read does.
void showMonthSummary(MainWindow& w);

// "Dove vanno i soldi": the last read's outgoing by group, largest first, in the grid.
void showSpendingGroups(MainWindow& w);

// The search for a group: its words in the causale box, then "Cerca". A search finds the
// words anywhere in the causale, so it may list a few movements of other groups too.
void searchGroup(MainWindow& w, const QString& words);

} // namespace zorb
