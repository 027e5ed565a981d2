#include "bank/register_rows.h"

#include "bank/bank_file.h"
#include "bank/italian_names.h"
#include "bank/register_walk.h"
#include "bank/report_lines.h"
#include "platform/computed_rows.h"
#include "platform/grid_model.h"
#include "platform/whole_file.h"
#include "platform/win1252.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <utility>

namespace zorb {

namespace {

// The heading of the month the date key falls in.
QString separatorOf(QByteArrayView key) {
    const int year = fullYearOf(key);
    return separatorText(italianMonthName(QDate(year, key.sliced(2, 2).toInt(), 1)), year);
}

// Every record of a file read whole is numbered in 32 bits, with room for a heading each.
static_assert(2 * (maxReadBytes / recordLength) < std::numeric_limits<int>::max());

enum class RowKind : quint8 { Movement, Separator, Dashes, Income, Outgoing, Balance, Equals };

// A row of a read as the grid shows it: what it is and the record it comes from. The balance
// is the double the walk adds up, a whole number of lire but for a field written by hand as
// "12.5", which every other reader of the walk shows as it is too.
struct RegisterRow {
    double balance;
    quint32 record; // its number in the file, the header being 1
    RowKind kind;
};

// A read's rows from row 2 on, their texts made only when asked for, from the bytes read.
class RegisterTable : public ComputedRows {
public:
    RegisterTable(const QByteArray& file, bool euro, std::unique_ptr<RegisterRow[]> rows, int count,
                  const TotalsTexts& totals)
        : file_(file), shown_(euro), rows_(std::move(rows)), count_(count), totals_(totals) {}

    int rowCount() const override { return count_; }

    QString cell(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column > 5)
            return {};
        const RegisterRow& r = rows_[std::size_t(row)];
        switch (r.kind) {
        case RowKind::Movement:
            return movementCell(r, column);
        case RowKind::Separator:
            return column == 3 ? separatorOf(key(r)) : QString();
        case RowKind::Dashes:
            return QString(80, QLatin1Char('-'));
        case RowKind::Equals:
            return QString(80, QLatin1Char('='));
        case RowKind::Income:
            return totalsCell(column, "TOTALE ENTRATE", totals_.income);
        case RowKind::Outgoing:
            return totalsCell(column, "TOTALE USCITE", totals_.outgoing);
        case RowKind::Balance:
            return totalsCell(column, "SALDO", totals_.balance);
        }
        return {};
    }

private:
    QByteArrayView record(const RegisterRow& r) const { return recordAt(file_, r.record); }
    QByteArrayView key(const RegisterRow& r) const { return record(r).first(dateKeyLength); }

    QString movementCell(const RegisterRow& r, int column) const {
        switch (column) {
        case 0:
            return QString::number(r.record - 1);
        case 1:
            return italianWeekdayName(fullDateOf(key(r)));
        case 2:
            return displayDateOf(key(r));
        case 3:
            return fromWindows1252(record(r).sliced(dateKeyLength).first(causaleLength));
        case 4:
            return shown_(amountOf(record(r)));
        default:
            return shown_(r.balance);
        }
    }

    static QString totalsCell(int column, const char* label, const QString& figure) {
        if (column == 3)
            return QLatin1String(label);
        return column == 4 ? figure : QString();
    }

    QByteArray file_; // the bytes as read: what is shown never changes behind the view
    AmountTexts shown_;
    std::unique_ptr<RegisterRow[]> rows_;
    int count_;
    TotalsTexts totals_;
};

// Writes the rows of the movements the query lists from `out` on, with a month heading before
// each month's first when they are on; when printing, the printout gets each movement's line.
// Answers the sums the balance was counted from. The rows are written where there is room for
// them, and without printing nothing in the loop calls out: the compiler then keeps the sums
// and the rows' end in registers.
template <bool Printing>
RegisterSums listRows(QByteArrayView file, const RegisterQuery& query, RegisterPrintout* printout,
                      RegisterRow*& out) {
    const bool separators = query.separators;
    std::array<char, 2> separatorMonth{};
    bool separated = false; // whether a month heading has been listed
    const auto list = [&](const ListedMovement& m) {
        const QByteArrayView key = m.record.first(dateKeyLength);
        const std::array<char, 2> month = {key[2], key[3]};
        const bool separator = separators && (!separated || month != separatorMonth);
        if (separator) {
            *out++ = {0, quint32(m.number + 1), RowKind::Separator};
            separatorMonth = month;
            separated = true;
        }
        *out++ = {m.balance, quint32(m.number + 1), RowKind::Movement};
        if constexpr (Printing) {
            const AmountTexts shown(query.euro);
            QString line =
                movementLine(linePrefix(m.number, displayDateOf(key)),
                             fromWindows1252(m.record.sliced(dateKeyLength).first(causaleLength)),
                             shown(m.amount), shown(m.balance));
            if (separator)
                line = QString(20, QLatin1Char(' ')) + separatorOf(key) + QStringLiteral("\r\n") +
                       line;
            printout->line(line);
        }
    };
    if constexpr (Printing)
        return walkRegister(file, query, list, [printout] { printout->nextRecord(); });
    else
        return walkRegister(file, query, list);
}

} // namespace

bool listRegister(GridModel& cells, const QByteArray& file, const RegisterQuery& query,
                  RegisterPrintout* printout) {
    // Room for the most a read can list: a movement and a month heading for every record, and
    // the totals.
    constexpr int totalsRows = 5;
    const qint64 movements = std::max<qint64>(recordCount(file.size()) - 1, 0);
    const qint64 room = movements * (query.separators ? 2 : 1) + totalsRows;
    std::unique_ptr<RegisterRow[]> rows(new RegisterRow[std::size_t(room)]);
    RegisterRow* out = rows.get();
    const RegisterSums sums = printout ? listRows<true>(file, query, printout, out)
                                       : listRows<false>(file, query, nullptr, out);
    // Five empty rows stay below the last listed one, where the totals go when they are on;
    // the rows the grid starts with hold the first thirteen.
    const int listed = int(out - rows.get());

    if (printout)
        printout->line(ruleLine());
    TotalsTexts totals;
    if (query.totals) {
        totals = totalsTexts(sums.income, sums.outgoing, query.euro);
        for (const RowKind kind : {RowKind::Dashes, RowKind::Income, RowKind::Outgoing,
                                   RowKind::Balance, RowKind::Equals})
            *out++ = {0, 0, kind};
        if (printout) {
            printout->line(totalsLine(totals));
            printout->line(ruleLine());
        }
    }
    const int count = int(out - rows.get());
    cells.appendEmptyRows(listed - 13);
    cells.showComputedRows(
        2, std::make_shared<RegisterTable>(file, query.euro, std::move(rows), count, totals));
    return listed > 0;
}

} // namespace zorb
