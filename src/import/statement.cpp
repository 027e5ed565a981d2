#include "import/statement.h"

#include "import/statement_columns.h"
#include "import/statement_values.h"

#include <initializer_list>

namespace zorb {

namespace {

// A table row as the reading sees it.
struct ReadRow {
    enum Kind { Skip, Summary, Listed } kind = Skip;
    StatementRow row;
    bool dateRead = false;
    bool valueDateEmpty = false;
    std::optional<qint64> balance; // the balance column's, or a summary row's amount
    bool balanceWords = false;     // a summary row that states a balance, not a total
    bool openingWords = false;
    bool closingWords = false;
};

class RowReader {
public:
    RowReader(const StatementColumns& columns, const QStringList& header)
        : c(columns), header(header) {}

    ReadRow read(const TableRow& tableRow) {
        cells = &tableRow.cells;
        ReadRow r;
        r.row.line = tableRow.line;
        if (allEmpty() || isHeaderAgain())
            return r;
        r.row.description = description();
        const QString dateText = cell(c.date);
        const std::optional<QDate> date = statementDate(dateText, c.dateFormat);
        r.dateRead = date.has_value();
        if (date)
            r.row.date = *date;
        r.valueDateEmpty = c.valueDate >= 0 && cell(c.valueDate).isEmpty();
        if (c.balance >= 0)
            r.balance = statementCents(cell(c.balance), c.decimalPoint);
        lowerCells();
        markWords(r);

        const bool hasAmount =
            !cell(c.amount).isEmpty() || !cell(c.debit).isEmpty() || !cell(c.credit).isEmpty();
        if (!date && (r.balanceWords || hasTotalWords())) {
            r.kind = ReadRow::Summary;
            if (!r.balance && amount(r.row).isEmpty())
                r.balance = r.row.cents;
            return r;
        }
        if (notBooked()) {
            r.kind = ReadRow::Listed;
            r.row.kind = StatementRow::Kind::NotBooked;
            amount(r.row); // shown when it can be read; never imported
            return r;
        }
        // A note between the movements or under them, not one of them.
        if (!date && !hasAmount && (dateText.isEmpty() || r.row.description.isEmpty()))
            return r;
        r.kind = ReadRow::Listed;
        if (!date)
            return error(r, dateText.isEmpty() ? QStringLiteral("data mancante")
                                               : QStringLiteral("data illeggibile: ") + dateText);
        if (const QString currency = cell(c.currency); !currency.isEmpty() && !isEuro(currency))
            return error(r, QStringLiteral("valuta ") + currency);
        if (const QString why = amount(r.row); !why.isEmpty())
            return error(r, why);
        return r;
    }

private:
    const StatementColumns& c;
    const QStringList& header;
    const QStringList* cells = nullptr; // of the row being read
    // Its cells without the blanks around them, in small letters: lowered once for all the
    // words looked for in them.
    QStringList lowered;

    QString cell(int column) const {
        if (column < 0 || column >= cells->size())
            return {};
        return (*cells)[column].trimmed();
    }

    bool allEmpty() const {
        for (const QString& text : *cells)
            if (!text.trimmed().isEmpty())
                return false;
        return true;
    }

    // A header repeated on every page of an export.
    bool isHeaderAgain() const {
        if (header.isEmpty())
            return false;
        for (qsizetype i = 0; i < header.size(); ++i)
            if (headerWords(cell(int(i))) != header[i])
                return false;
        return true;
    }

    // The description columns joined; a column that repeats another is said once.
    QString description() const {
        QString joined;
        for (const int column : c.description) {
            const QString text = cell(column);
            if (text.isEmpty())
                continue;
            if (joined.isEmpty() || text.startsWith(joined, Qt::CaseInsensitive))
                joined = text;
            else if (!joined.contains(text, Qt::CaseInsensitive))
                joined += QLatin1Char(' ') + text;
        }
        return joined;
    }

    // The words in UTF-16, as the cells are: a Latin-1 word would be converted for every cell
    // it is looked for in.
    bool anyCellStartsWith(std::initializer_list<QStringView> words) const {
        for (const QString& lower : lowered)
            for (const QStringView word : words)
                if (lower.startsWith(word))
                    return true;
        return false;
    }

    bool anyCellHolds(std::initializer_list<QStringView> words) const {
        for (const QString& lower : lowered)
            for (const QStringView word : words)
                if (lower.contains(word))
                    return true;
        return false;
    }

    bool hasTotalWords() const { return anyCellStartsWith({u"total"}); }

    // The row's cells as the words are looked for in them.
    void lowerCells() {
        lowered.clear();
        for (const QString& text : *cells)
            lowered.append(text.trimmed().toLower());
    }

    void markWords(ReadRow& r) const {
        r.balanceWords =
            anyCellStartsWith({u"saldo", u"balance", u"opening balance", u"closing balance"});
        r.openingWords = anyCellHolds({u"iniziale", u"apertura", u"precedente", u"opening"});
        r.closingWords = anyCellHolds({u"finale", u"chiusura", u"closing"});
    }

    bool notBooked() const {
        if (c.status < 0)
            return false;
        const QString status = cell(c.status).toLower();
        if (c.onlyCompleted)
            return status != QLatin1String("completed") && status != QLatin1String("completato");
        for (const QStringView word : std::initializer_list<QStringView>{
                 u"pending", u"sospes", u"non contabilizzat", u"da contabilizzare",
                 u"not completed", u"uncompleted", u"incomplete", u"revert", u"in attesa",
                 u"declined", u"rifiutat", u"failed", u"fallit", u"cancel", u"annullat",
                 u"stornat"})
            if (status.contains(word))
                return true;
        return false;
    }

    static bool isEuro(const QString& currency) {
        const QString code = currency.toUpper();
        return code == QLatin1String("EUR") || code == QLatin1String("EURO") ||
               code == QStringLiteral("€");
    }

    static ReadRow error(ReadRow& r, const QString& why) {
        r.row.kind = StatementRow::Kind::Error;
        r.row.error = why;
        r.row.cents = 0;
        return r;
    }

    // The row's cents, fee taken off; what is wrong with them, or nothing.
    QString amount(StatementRow& row) const {
        const auto readCents = [this](int column, qint64& cents) -> QString {
            const QString text = cell(column);
            const std::optional<qint64> value = statementCents(text, c.decimalPoint);
            if (!value)
                return QStringLiteral("importo illeggibile: ") + text;
            cents = *value;
            return {};
        };
        qint64 cents = 0;
        if (c.amount >= 0) {
            if (cell(c.amount).isEmpty())
                return QStringLiteral("importo mancante");
            if (QString why = readCents(c.amount, cents); !why.isEmpty())
                return why;
        } else {
            if (cell(c.debit).isEmpty() && cell(c.credit).isEmpty())
                return QStringLiteral("importo mancante");
            qint64 debit = 0;
            qint64 credit = 0;
            if (!cell(c.debit).isEmpty())
                if (QString why = readCents(c.debit, debit); !why.isEmpty())
                    return why;
            if (!cell(c.credit).isEmpty())
                if (QString why = readCents(c.credit, credit); !why.isEmpty())
                    return why;
            cents = credit - qAbs(debit); // a debit goes out whatever its sign
        }
        if (!cell(c.fee).isEmpty()) {
            qint64 fee = 0;
            if (QString why = readCents(c.fee, fee); !why.isEmpty())
                return QStringLiteral("commissione illeggibile: ") + cell(c.fee);
            cents -= fee;
        }
        row.cents = cents;
        return {};
    }
};

// The balance at the statement's end: a balance row's (a closing one before any other, an
// opening one last), or else the balance column of its latest movement.
std::optional<StatementBalance> closingOf(const QList<ReadRow>& rows, const Statement& statement) {
    QDate lastDate;
    for (const StatementRow& row : statement.rows)
        if (row.kind == StatementRow::Kind::Movement && row.date > lastDate)
            lastDate = row.date;
    const ReadRow* best = nullptr;
    const auto rank = [](const ReadRow& r) { return r.closingWords ? 2 : r.openingWords ? 0 : 1; };
    const auto dateOf = [&](const ReadRow& r) { return r.dateRead ? r.row.date : lastDate; };
    for (const ReadRow& r : rows) {
        if (r.kind != ReadRow::Summary || !r.balance || !(r.balanceWords || r.dateRead))
            continue;
        if (!best || rank(r) > rank(*best) ||
            (rank(r) == rank(*best) && dateOf(r) >= dateOf(*best)))
            best = &r;
    }
    if (best) {
        if (!dateOf(*best).isValid())
            return std::nullopt;
        return StatementBalance{dateOf(*best), *best->balance};
    }
    const bool newestFirst = isNewestFirst(statement);
    for (const ReadRow& r : rows) {
        if (r.kind != ReadRow::Listed || r.row.kind != StatementRow::Kind::Movement || !r.balance)
            continue;
        // Of one day's movements, the last in time: the last of the file, or the first of a
        // newest-first one.
        if (!best || r.row.date > best->row.date || (r.row.date == best->row.date && !newestFirst))
            best = &r;
    }
    if (!best)
        return std::nullopt;
    return StatementBalance{best->row.date, *best->balance};
}

} // namespace

QString noStatementText() {
    return QStringLiteral(
        "Il file non sembra un estratto conto: non trovo le colonne di data e importo !");
}

bool isNewestFirst(const Statement& statement) {
    QDate first;
    QDate last;
    for (const StatementRow& row : statement.rows) {
        if (row.kind != StatementRow::Kind::Movement)
            continue;
        if (!first.isValid())
            first = row.date;
        last = row.date;
    }
    return first.isValid() && first > last;
}

StatementReading statementOf(const Table& table, const QByteArray& profile) {
    std::optional<StatementColumns> columns = columnsOf(table);
    if (!columns) {
        if (profile.isEmpty())
            return {noStatementText(), {}};
        ProfileReading reading = profileColumns(profile);
        if (!reading.columns)
            return {reading.failure, {}};
        columns = reading.columns;
    }
    QStringList header;
    if (columns->headerRow >= 0)
        for (const QString& cell : table.rows[columns->headerRow].cells)
            header.append(headerWords(cell));

    RowReader reader(*columns, header);
    QList<ReadRow> rows;
    for (qsizetype i = columns->firstRow; i < table.rows.size(); ++i)
        if (ReadRow r = reader.read(table.rows[i]); r.kind != ReadRow::Skip)
            rows.append(r);

    // Opening and closing balances are written as rows without a value date among movements
    // that have one: before the first of them, after the last, or saying they are a balance.
    const auto dated = [](const ReadRow& r) {
        return r.kind == ReadRow::Listed && r.dateRead &&
               r.row.kind != StatementRow::Kind::NotBooked;
    };
    qsizetype firstValued = -1;
    qsizetype lastValued = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (dated(rows[i]) && !rows[i].valueDateEmpty) {
            if (firstValued < 0)
                firstValued = i;
            lastValued = i;
        }
    }
    if (columns->valueDate >= 0 && firstValued >= 0) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            ReadRow& r = rows[i];
            if (!dated(r) || !r.valueDateEmpty ||
                (i > firstValued && i < lastValued && !r.balanceWords))
                continue;
            const bool read = r.row.kind == StatementRow::Kind::Movement;
            r.kind = ReadRow::Summary;
            if (!r.balance && read)
                r.balance = r.row.cents;
        }
    }

    StatementReading reading;
    reading.statement.layout = columns->layout;
    for (const ReadRow& r : rows)
        if (r.kind == ReadRow::Listed)
            reading.statement.rows.append(r.row);
    reading.statement.closing = closingOf(rows, reading.statement);
    return reading;
}

} // namespace zorb
