#include "charts/chart_commands.h"

#include "app/grid_menu.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "bank/movement_search.h"
#include "bank/printing.h"
#include "bank/register_export.h"
#include "bank/report_lines.h"
#include "charts/money_series.h"
#include "charts/summary_lines.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/text_box.h"

#include <QKeySequence>

#include <algorithm>
#include <span>

namespace zorb {

namespace {

constexpr GridColumn summaryColumns[] = {
    {2600, 0, "Periodo"}, {1250, 1, "Entrate"}, {1250, 1, "Uscite"},
    {1250, 1, "Netto"},   {1350, 1, "Saldo"},
};

constexpr GridColumn groupColumns[] = {
    {3600, 0, "Causale"},
    {1100, 1, "Movimenti"},
    {1800, 1, "Uscite"},
    {1000, 1, "Quota"},
};

// Holds the chart window's opener on the window.
class ChartOpener : public QObject {
public:
    using QObject::QObject;
    std::function<void()> open;
};

const QString nothingToShow = QStringLiteral("Nessun movimento da mostrare !");

// The query of the last read of the register, or nothing once the user has been told why not.
const RegisterQuery* listedQueryOrSay(MainWindow& w) {
    const SharedState& s = w.state;
    if (s.fileMode != 0) {
        showNotice(w, QStringLiteral("Solo per il file banca !"));
        return nullptr;
    }
    if (!s.listedQuery) {
        showNotice(w, nothingToShow);
        return nullptr;
    }
    return &*s.listedQuery;
}

// What the read listed, short enough for the grid's first column: the file, the search, the
// date it listed from.
QString listedTitle(const SharedState& s, const RegisterQuery& query) {
    QString title = s.bankFileName;
    if (!s.listedSearchText.isEmpty())
        title += QStringLiteral(", ricerca ") + s.listedSearchText.trimmed();
    if (!query.startKey.isEmpty())
        title += QStringLiteral(" dal ") + displayDateOf(query.startKey);
    return title;
}

// The grid laid out for a summary, its title in row 1 and room for the rows.
void startSummaryGrid(MainWindow& w, std::span<const GridColumn> columns, const QString& title,
                      int rows) {
    SharedState& s = w.state;
    s.endGridViews();
    s.summaryShown = true;
    Grid& grid = *w.Grid1;
    grid.setColumns(columns);
    grid.clearBody();
    grid.setRows(std::max(20, rows + 7));
    grid.cells().setCell(1, 0, title);
}

void endSummaryGrid(MainWindow& w) {
    w.Grid1->setTopRow(1);
    fitGrid(w);
    focusGrid(w);
}

void printSummary(MainWindow& w, const QString& title, const QList<QStringList>& rows) {
    if (w.state.printerActive != 1 || !confirmPrinting(w))
        return;
    outputReportLine(w, ruleLine());
    outputReportLine(w, QStringLiteral("  ") + title + QStringLiteral(" il ") +
                            formatDate(w.clock.now(), QStringLiteral("dd/mm/yy")));
    outputReportLine(w, summaryHeadingLine());
    outputReportLine(w, ruleLine());
    for (const QStringList& cells : rows)
        outputReportLine(w, summaryLine(cells));
    outputReportLine(w, ruleLine());
    endReportJob(w);
}

void groupClicked(MainWindow& w) {
    const SharedState& s = w.state;
    const int i = w.Grid1->row() - 2;
    if (!s.summaryShown || i < 0 || i >= s.summaryGroups.size())
        return;
    const QString words = s.summaryGroups[i]; // the search's read empties the list
    searchGroup(w, words);
}

ChartOpener* chartOpenerOf(MainWindow& w) {
    for (QObject* child : w.children())
        if (auto* opener = dynamic_cast<ChartOpener*>(child))
            return opener;
    return nullptr;
}

void openChart(MainWindow& w) {
    const ChartOpener* opener = chartOpenerOf(w);
    if (opener && opener->open)
        opener->open();
    else
        showNotice(w, QStringLiteral("Grafico non disponibile !"));
}

} // namespace

void showMonthSummary(MainWindow& w) {
    const RegisterQuery* query = listedQueryOrSay(w);
    if (!query)
        return;
    const SharedState& s = w.state;
    const ListedSeries series = listedSeries(s.listedBytes, *query);
    const QList<SummaryRow> summary = summaryRows(series.months);
    if (summary.isEmpty()) {
        showNotice(w, nothingToShow);
        return;
    }
    const QString title = QStringLiteral("Riepilogo di ") + listedTitle(s, *query);
    QList<QStringList> rows;
    for (const SummaryRow& row : summary)
        rows.append(summaryCells(row, query->euro));

    // A blank row before the years and before the whole period.
    startSummaryGrid(w, summaryColumns, title, int(rows.size()) + 2);
    GridModel& cells = w.Grid1->cells();
    int r = 1;
    for (qsizetype i = 0; i < summary.size(); ++i) {
        if (i > 0 && summary[i].kind != summary[i - 1].kind)
            ++r;
        ++r;
        for (int c = 0; c < rows[i].size(); ++c)
            cells.setCell(r, c, rows[i][c]);
    }
    endSummaryGrid(w);
    if (series.undated == 1)
        showFailure(w, QStringLiteral("1 movimento senza una data valida non e' contato !"));
    else if (series.undated > 1)
        showFailure(w, QString::number(series.undated) +
                           QStringLiteral(" movimenti senza una data valida non sono contati !"));

    printSummary(w, title, rows);
    if (!query->startKey.isEmpty())
        writeSpreadsheetFile(w, summaryExportText(title, rows));
}

void showSpendingGroups(MainWindow& w) {
    const RegisterQuery* query = listedQueryOrSay(w);
    if (!query)
        return;
    SharedState& s = w.state;
    double total = 0;
    const QList<SpendingGroup> groups = spendingGroups(s.listedBytes, *query, &total);
    if (groups.isEmpty()) {
        showNotice(w, QStringLiteral("Nessuna uscita da mostrare !"));
        return;
    }
    startSummaryGrid(w, groupColumns,
                     QStringLiteral("Dove vanno i soldi di ") + listedTitle(s, *query),
                     int(groups.size()) + 2);
    GridModel& cells = w.Grid1->cells();
    int r = 1;
    qint64 count = 0;
    for (const SpendingGroup& group : groups) {
        const QStringList texts = groupCells(group, total, query->euro);
        ++r;
        for (int c = 0; c < texts.size(); ++c)
            cells.setCell(r, c, texts[c]);
        s.summaryGroups.append(group.words);
        count += group.count;
    }
    r += 2;
    cells.setCell(r, 0, QStringLiteral("TOTALE USCITE"));
    cells.setCell(r, 1, QString::number(count));
    cells.setCell(r, 2, amountText(total, query->euro));
    endSummaryGrid(w);
    showNotice(w, QStringLiteral("Click su una causale per vederne i movimenti !"));
}

void searchGroup(MainWindow& w, const QString& words) {
    if (words == noCausaleGroup) {
        showNotice(w, QStringLiteral("Una causale vuota non si puo' cercare !"));
        return;
    }
    w.Text4->setText(words);
    searchCommand(w);
}

void setChartOpener(MainWindow& w, std::function<void()> open) {
    ChartOpener* opener = chartOpenerOf(w);
    if (!opener)
        opener = new ChartOpener(&w);
    opener->open = std::move(open);
}

void connectCharts(MainWindow& w) {
    addGridCommand(w, QStringLiteral("Grafico del saldo"), {QKeySequence(Qt::CTRL | Qt::Key_G)}, 56,
                   [&w] { openChart(w); });
    addGridCommand(w, QStringLiteral("Riepilogo"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, 57,
                   [&w] { showMonthSummary(w); });
    addGridCommand(w, QStringLiteral("Dove vanno i soldi"), {}, 58,
                   [&w] { showSpendingGroups(w); });
    QObject::connect(w.Grid1, &Grid::clicked, &w, [&w] { groupClicked(w); });
}

} // namespace zorb
