#include "bank/register_rows.h"

#include "bank/bank_file.h"
#include "bank/italian_names.h"
#include "bank/register_walk.h"
#include "bank/report_lines.h"
#include "platform/grid_model.h"
#include "platform/win1252.h"

#include <utility>

namespace zorb {

namespace {

// Fills the grid row by row, keeping five empty rows after the last one written.
class RowWriter {
public:
    explicit RowWriter(GridModel& cells) : cells_(cells) {}

    int nextRow() {
        if (row_ > 13)
            cells_.appendRow(QStringLiteral("\t"));
        return ++row_;
    }
    // The totals block uses the rows kept for it.
    int nextKeptRow() { return ++row_; }

private:
    GridModel& cells_;
    int row_ = 1;
};

void fillTotals(GridModel& cells, RowWriter& rows, const TotalsTexts& totals) {
    const QString dashes(80, QLatin1Char('-'));
    const QString equals(80, QLatin1Char('='));
    int r = rows.nextKeptRow();
    for (int c = 0; c < 6; ++c)
        cells.setCell(r, c, dashes);
    const std::pair<const char*, QString> figures[] = {
        {"TOTALE ENTRATE", totals.income},
        {"TOTALE USCITE", totals.outgoing},
        {"SALDO", totals.balance},
    };
    for (const auto& [label, figure] : figures) {
        r = rows.nextKeptRow();
        cells.setCell(r, 3, QLatin1String(label));
        cells.setCell(r, 4, figure);
    }
    r = rows.nextKeptRow();
    for (int c = 0; c < 6; ++c)
        cells.setCell(r, c, equals);
}

} // namespace

bool listRegister(GridModel& cells, QByteArrayView file, const RegisterQuery& query,
                  RegisterPrintout* printout) {
    RowWriter rows(cells);
    const AmountTexts shown(query.euro);
    QByteArray separatorMonth;
    bool found = false;
    const auto list = [&](const ListedMovement& m) {
        found = true;
        const QByteArrayView key = m.record.first(dateKeyLength);
        const QString displayDate = displayDateOf(key);
        QString separator;
        const QByteArrayView month = key.sliced(2, 2);
        if (query.separators && month != separatorMonth) {
            const int year = fullYearOf(key);
            separator = separatorText(italianMonthName(QDate(year, month.toInt(), 1)), year);
            cells.setCell(rows.nextRow(), 3, separator);
            separatorMonth = month.toByteArray();
        }
        const int r = rows.nextRow();
        const QString causale =
            fromWindows1252(m.record.sliced(dateKeyLength).first(causaleLength));
        const QString amountShown = shown(m.amount);
        const QString balanceShown = shown(m.balance);
        cells.setCell(r, 0, QString::number(m.number));
        cells.setCell(r, 1, italianWeekdayName(fullDateOf(key)));
        cells.setCell(r, 2, displayDate);
        cells.setCell(r, 3, causale);
        cells.setCell(r, 4, amountShown);
        cells.setCell(r, 5, balanceShown);
        if (printout) {
            QString line =
                movementLine(linePrefix(m.number, displayDate), causale, amountShown, balanceShown);
            if (!separator.isEmpty())
                line = QString(20, QLatin1Char(' ')) + separator + QStringLiteral("\r\n") + line;
            printout->line(line);
        }
    };
    const RegisterSums sums = walkRegister(file, query, list, [printout] {
        if (printout)
            printout->nextRecord();
    });

    if (printout)
        printout->line(ruleLine());
    if (query.totals) {
        const TotalsTexts totals = totalsTexts(sums.income, sums.outgoing, query.euro);
        fillTotals(cells, rows, totals);
        if (printout) {
            printout->line(totalsLine(totals));
            printout->line(ruleLine());
        }
    }
    return found;
}

} // namespace zorb
