#include "bank/register_rows.h"

#include "bank/bank_file.h"
#include "bank/italian_names.h"
#include "bank/register_walk.h"
#include "bank/report_lines.h"
#include "platform/computed_rows.h"
#include "platform/grid_model.h"
#include "platform/win1252.h"

#include <QDate>

#include <array>
#include <memory>
#include <vector>

namespace zorb {

namespace {

// The heading of the month the date key falls in.
QString separatorOf(QByteArrayView key) {
    const int year = fullYearOf(key);
    return separatorText(italianMonthName(QDate(year, key.sliced(2, 2).toInt(), 1)), year);
}

// A read's rows from row 2 on, as the grid shows them: each kept as what it is and the record
// it comes from, its texts made only when asked for, from the bytes read.
class RegisterTable : public ComputedRows {
public:
    enum class Kind : quint8 { Movement, Separator, Dashes, Income, Outgoing, Balance, Equals };

    RegisterTable(const QByteArray& file, bool euro) : file_(file), shown_(euro) {}

    void reserve(qint64 movements) { rows_.reserve(std::size_t(movements)); }
    void addMovement(qint64 record, double balance) {
        rows_.push_back({balance, quint32(record), Kind::Movement});
    }
    void addSeparator(qint64 record) { rows_.push_back({0, quint32(record), Kind::Separator}); }
    void addTotals(const TotalsTexts& totals) {
        totals_ = totals;
        for (const Kind kind :
             {Kind::Dashes, Kind::Income, Kind::Outgoing, Kind::Balance, Kind::Equals})
            rows_.push_back({0, 0, kind});
    }

    int rowCount() const override { return int(rows_.size()); }

    QString cell(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column > 5)
            return {};
        const Row& r = rows_[std::size_t(row)];
        switch (r.kind) {
        case Kind::Movement:
            return movementCell(r, column);
        case Kind::Separator:
            return column == 3 ? separatorOf(key(r)) : QString();
        case Kind::Dashes:
            return QString(80, QLatin1Char('-'));
        case Kind::Equals:
            return QString(80, QLatin1Char('='));
        case Kind::Income:
            return totalsCell(column, "TOTALE ENTRATE", totals_.income);
        case Kind::Outgoing:
            return totalsCell(column, "TOTALE USCITE", totals_.outgoing);
        case Kind::Balance:
            return totalsCell(column, "SALDO", totals_.balance);
        }
        return {};
    }

private:
    struct Row {
        double balance;
        quint32 record; // its number in the file, the header being 1
        Kind kind;
    };

    QByteArrayView record(const Row& r) const { return recordAt(file_, r.record); }
    QByteArrayView key(const Row& r) const { return record(r).first(dateKeyLength); }

    QString movementCell(const Row& r, int column) const {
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
    TotalsTexts totals_;
    std::vector<Row> rows_;
};

} // namespace

bool listRegister(GridModel& cells, const QByteArray& file, const RegisterQuery& query,
                  RegisterPrintout* printout) {
    const auto table = std::make_shared<RegisterTable>(file, query.euro);
    table->reserve(recordCount(file.size()));
    const AmountTexts shown(query.euro);
    std::array<char, 2> separatorMonth{};
    bool separated = false; // whether a month heading has been listed
    const auto list = [&](const ListedMovement& m) {
        const QByteArrayView key = m.record.first(dateKeyLength);
        const std::array<char, 2> month = {key[2], key[3]};
        const bool separator = query.separators && (!separated || month != separatorMonth);
        if (separator) {
            table->addSeparator(m.number + 1);
            separatorMonth = month;
            separated = true;
        }
        table->addMovement(m.number + 1, m.balance);
        if (printout) {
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
    const RegisterSums sums = walkRegister(file, query, list, [printout] {
        if (printout)
            printout->nextRecord();
    });
    const bool found = table->rowCount() > 0;

    if (printout)
        printout->line(ruleLine());
    if (query.totals) {
        const TotalsTexts totals = totalsTexts(sums.income, sums.outgoing, query.euro);
        table->addTotals(totals);
        if (printout) {
            printout->line(totalsLine(totals));
            printout->line(ruleLine());
        }
    }
    // Five empty rows stay below the last listed one, where the totals go when they are on;
    // the rows the grid starts with hold the first thirteen.
    const int listed = table->rowCount() - (query.totals ? 5 : 0);
    cells.appendEmptyRows(listed - 13);
    cells.showComputedRows(2, table);
    return found;
}

} // namespace zorb
