/*
 * Finds out which columns of a bank statement's table hold the dates, amounts, description and
 * status. columnsOf tries row after row near the top, normalises the cells with headerWords, and
 * asks layoutColumns for a known bank's header before genericColumns tries a dictionary of Italian
 * and English words. profileColumns is the separate route: it takes the columns from a user's
 * key=value text and looks at no table. Both routes fill a StatementColumns, whose columns count
 * from 0 with -1 for none, so a profile's numbers are lowered by one on the way in.
 */
#include "import/statement_columns.h"

#include "import/statement_values.h"
#include "platform/text_encoding.h"

#include <QHash>
#include <QRegularExpression>

#include <initializer_list>

namespace zorb {

namespace {

// The header words of a bank's own layout: every one of `words` must be in the header row,
// and the roles name their columns.
struct Layout {
    // Copied into StatementColumns::layout; two entries may share a name when a bank has more than
    // one export.
    const char* name;
    // Compared whole with what headerWords returns, so they must be written in that form: lower
    // case, blanks for underscores, no quotes. Further columns in the row do not prevent a match.
    std::initializer_list<const char*> words;
    const char* date;
    const char* valueDate;
    // Null when the layout splits its amounts between debit and credit, as those two are null when
    // it has one signed column.
    const char* amount;
    const char* debit;
    const char* credit;
    // The order here is the order in which the description's columns are handed on.
    std::initializer_list<const char*> description;
    const char* status = nullptr;
    const char* currency = nullptr;
    const char* fee = nullptr;
    // A column may be named here without being among the words: Revolut's balance is, so an export
    // lacking it still matches and gets -1.
    const char* balance = nullptr;
    bool onlyCompleted = false;
};

// Tried from the top, and the first entry with all its words present wins, so a new layout whose
// words are a subset of another's must stand after it. "valuta" shows why roles are spelled out
// per layout: for BancoPosta it is the value date, for the second Intesa Sanpaolo entry the
// currency.
const Layout layouts[] = {
    {"UniCredit",
     {"data registrazione", "data valuta", "descrizione", "importo (eur)"},
     "data registrazione",
     "data valuta",
     "importo (eur)",
     nullptr,
     nullptr,
     {"descrizione"}},
    {"BancoPosta",
     {"data", "valuta", "addebiti", "accrediti", "descrizione operazioni"},
     "data",
     "valuta",
     nullptr,
     "addebiti",
     "accrediti",
     {"descrizione operazioni"}},
    {"ING",
     {"data contabile", "data valuta", "uscite", "entrate", "causale", "descrizione operazione"},
     "data contabile",
     "data valuta",
     nullptr,
     "uscite",
     "entrate",
     {"causale", "descrizione operazione"}},
    {"Intesa Sanpaolo",
     {"data contabile", "data valuta", "descrizione", "accrediti", "addebiti", "descrizione estesa",
      "mezzo"},
     "data contabile",
     "data valuta",
     nullptr,
     "addebiti",
     "accrediti",
     {"descrizione", "descrizione estesa"}},
    {"Intesa Sanpaolo",
     {"data", "operazione", "dettagli", "conto o carta", "contabilizzazione", "categoria", "valuta",
      "importo"},
     "data",
     nullptr,
     "importo",
     nullptr,
     nullptr,
     {"operazione", "dettagli"},
     "contabilizzazione",
     "valuta"},
    {"Fineco",
     {"data operazione", "data valuta", "entrate", "uscite", "descrizione", "descrizione completa",
      "stato"},
     "data operazione",
     "data valuta",
     nullptr,
     "uscite",
     "entrate",
     {"descrizione", "descrizione completa"},
     "stato"},
    {"N26",
     {"booking date", "value date", "partner name", "partner iban", "type", "payment reference",
      "account name", "amount (eur)"},
     "booking date",
     "value date",
     "amount (eur)",
     nullptr,
     nullptr,
     {"partner name", "payment reference"}},
    {"Revolut",
     {"type", "product", "started date", "completed date", "description", "amount", "fee",
      "currency", "state"},
     "completed date",
     nullptr,
     "amount",
     nullptr,
     nullptr,
     {"description"},
     "state",
     "currency",
     "fee",
     "balance",
     true},
    {"Revolut",
     {"tipo", "prodotto", "data di inizio", "data di completamento", "descrizione", "importo",
      "costo", "valuta", "state"},
     "data di completamento",
     nullptr,
     "importo",
     nullptr,
     nullptr,
     {"descrizione"},
     "state",
     "valuta",
     "costo",
     "saldo",
     true},
};

// What a generic header word says of its column. Valuta is a provisional role: genericColumns
// turns it into ValueDate or Currency before filling any column.
enum class Role {
    Date,
    ValueDate,
    Valuta,
    Amount,
    Debit,
    Credit,
    Description,
    Status,
    Currency,
    Fee,
    Balance
};

// A dictionary entry: the role a header word stands for, and how it ranks against other words of
// that role.
struct Word {
    Role role;
    int rank; // for the booking date: the lower, the surer
};

// The generic rules' words, Italian and English, as headerWords gives them.
const QHash<QString, Word>& genericWords() {
    // Built once, on the first call, and shared by later ones. The keys must be unique over all
    // the roles, since inserting a word again would replace its earlier role.
    static const QHash<QString, Word> words = [] {
        QHash<QString, Word> w;
        const auto add = [&w](Role role, int rank, std::initializer_list<const char*> texts) {
            for (const char* text : texts)
                w.insert(QString::fromUtf8(text), {role, rank});
        };
        // Rank 0 names the booking or completion date outright and beats the vaguer words below,
        // wherever the column stands.
        add(Role::Date, 0,
            {"data contabile", "data registrazione", "data contabilizzazione",
             "data di contabilizzazione", "booking date", "posting date", "completed date",
             "data di completamento"});
        add(Role::Date, 1,
            {"data", "date", "data operazione", "data dell'operazione", "transaction date",
             "data movimento", "data transazione", "data esecuzione"});
        // The last resort: a start date is taken as the booking date when the header has no word
        // of rank 0 or 1.
        add(Role::Date, 2, {"started date", "data di inizio"});
        // Kept apart from Role::Date, so a header whose one date is the value date does not pass
        // as a statement's header.
        add(Role::ValueDate, 0, {"data valuta", "value date", "data di valuta"});
        // The bare word is ambiguous and is settled by valutaRole from the cells beneath it.
        add(Role::Valuta, 0, {"valuta"});
        add(Role::Amount, 0,
            {"importo", "amount", "importo movimento", "ammontare", "movimento",
             "transaction amount"});
        add(Role::Debit, 0,
            {"addebiti", "addebito", "uscite", "uscita", "dare", "importo dare", "debit", "debits",
             "debito", "withdrawals", "withdrawal", "money out", "paid out"});
        add(Role::Credit, 0,
            {"accrediti", "accredito", "entrate", "entrata", "avere", "importo avere", "credit",
             "credits", "credito", "deposits", "deposit", "money in", "paid in"});
        add(Role::Description, 0,
            {"descrizione",
             "descrizione operazione",
             "descrizione operazioni",
             "descrizione movimento",
             "descrizione estesa",
             "descrizione completa",
             "causale",
             "description",
             "details",
             "dettagli",
             "dettaglio",
             "operazione",
             "payee",
             "partner name",
             "payment reference",
             "reference",
             "beneficiario",
             "controparte",
             "counterparty",
             "esercente",
             "merchant",
             "memo",
             "narrative"});
        // "contabilizzazione" alone is a status, while "data contabilizzazione" above is a date;
        // the look-up takes whole cells, so the two do not clash.
        add(Role::Status, 0,
            {"stato", "stato operazione", "state", "status", "contabilizzazione", "esito"});
        add(Role::Currency, 0, {"currency", "divisa"});
        add(Role::Fee, 0, {"fee", "fees", "costo", "commissione", "commissioni", "commission"});
        add(Role::Balance, 0,
            {"saldo", "balance", "saldo contabile", "saldo progressivo", "running balance"});
        return w;
    }();
    return words;
}

// "Importo (EUR)" is an amount as "Importo" is: the euro the statement is in said again.
QString withoutEuroMark(const QString& words) {
    // Anchored at the end, with the blanks before the mark included: "importo (eur)", "importo in
    // euro" and "importo €" all become "importo", which can then be looked up as it is.
    static const QRegularExpression mark(
        QStringLiteral(R"(\s*(?:\((?:eur|euro|€)\)|in euro|eur|euro|€)$)"));
    QString text = words;
    text.remove(mark);
    return text;
}

// The words as they stand are tried before the euro mark is cut off. "amount (eur)" is not in the
// dictionary, so the second look-up finds "amount" and gives Role::Amount. Nothing is returned for
// a cell that neither look-up knows, and genericColumns passes over that column.
std::optional<Word> genericWord(const QString& words) {
    const QHash<QString, Word>& all = genericWords();
    if (const auto it = all.constFind(words); it != all.constEnd())
        return *it;
    if (const auto it = all.constFind(withoutEuroMark(words)); it != all.constEnd())
        return *it;
    return std::nullopt;
}

// Gives one entry per cell, empty cells included, so that an index in the list is also the
// column's number.
QStringList headerWordsOf(const TableRow& row) {
    QStringList words;
    for (const QString& cell : row.cells)
        words.append(headerWords(cell));
    return words;
}

// A null name, for a role the layout lacks, and a word missing from the row both give -1. Of two
// columns with the same words the leftmost is taken.
int columnNamed(const QStringList& words, const char* name) {
    return name ? int(words.indexOf(QString::fromUtf8(name))) : -1;
}

// Words are matched exactly here, euro mark included: a header with "importo" where UniCredit's
// has "importo (eur)" does not match that layout and is left to the generic rules.
std::optional<StatementColumns> layoutColumns(const QStringList& words, int row) {
    for (const Layout& layout : layouts) {
        bool all = true;
        for (const char* word : layout.words)
            all = all && words.contains(QString::fromUtf8(word));
        if (!all)
            continue;
        StatementColumns c;
        c.layout = QString::fromUtf8(layout.name);
        c.headerRow = row;
        // Movements are looked for from the row right under the header.
        c.firstRow = row + 1;
        c.date = columnNamed(words, layout.date);
        c.valueDate = columnNamed(words, layout.valueDate);
        c.amount = columnNamed(words, layout.amount);
        c.debit = columnNamed(words, layout.debit);
        c.credit = columnNamed(words, layout.credit);
        for (const char* name : layout.description)
            c.description.append(columnNamed(words, name));
        c.status = columnNamed(words, layout.status);
        c.currency = columnNamed(words, layout.currency);
        c.fee = columnNamed(words, layout.fee);
        c.balance = columnNamed(words, layout.balance);
        c.onlyCompleted = layout.onlyCompleted;
        return c;
    }
    return std::nullopt;
}

// Accepts any three letters or a lone euro sign, without a list of codes. That is enough to tell
// "EUR" or "usd" from a date.
bool looksLikeCurrency(const QString& cell) {
    static const QRegularExpression code(QStringLiteral(R"(^[A-Za-z]{3}$|^€$)"));
    return code.match(cell.trimmed()).hasMatch();
}

// "Valuta" is the value date in some statements and the currency in others: the cells below
// the header tell which.
Role valutaRole(const Table& table, int headerRow, int column) {
    int dates = 0;
    int codes = 0;
    // At most 20 rows below the header are sampled: with the header in row 4, rows 5 to 24.
    const int end = qMin(int(table.rows.size()), headerRow + 21);
    for (int r = headerRow + 1; r < end; ++r) {
        const QStringList& cells = table.rows[r].cells;
        // Rows may be shorter than the header, so the column is checked before the cell is read; a
        // blank cell votes for neither.
        if (column >= cells.size() || cells[column].trimmed().isEmpty())
            continue;
        if (statementDate(cells[column]))
            ++dates;
        else if (looksLikeCurrency(cells[column]))
            ++codes;
    }
    // A tie goes to the value date, also when no cell said anything, as in a statement without
    // movements. With 3 codes and 1 date the column is the currency.
    return codes > dates ? Role::Currency : Role::ValueDate;
}

// Reads the row as a header by the dictionary and returns nothing unless it yields a booking date,
// a description and an amount, or both debit and credit. Those demands keep preamble lines holding
// a stray known word, such as "Saldo", from passing as the header.
std::optional<StatementColumns> genericColumns(const Table& table, const QStringList& words,
                                               int row) {
    StatementColumns c;
    c.layout = QStringLiteral("generico");
    c.headerRow = row;
    c.firstRow = row + 1;
    // Above every rank in the dictionary, so the first date word found is taken whatever its rank.
    int dateRank = 99;
    // Keeps the leftmost column of a role: later columns with the same role are ignored.
    const auto first = [](int& column, int at) {
        if (column < 0)
            column = at;
    };
    for (int at = 0; at < words.size(); ++at) {
        const std::optional<Word> word = genericWord(words[at]);
        if (!word)
            continue;
        Role role = word->role;
        if (role == Role::Valuta)
            role = valutaRole(table, row, at);
        switch (role) {
        case Role::Date:
            // Strictly lower, so on equal ranks the left column stays. With "Data" (1) followed by
            // "Data contabile" (0) the second replaces the first; in the reverse order nothing
            // changes.
            if (word->rank < dateRank) {
                dateRank = word->rank;
                c.date = at;
            }
            break;
        case Role::ValueDate:
            first(c.valueDate, at);
            break;
        case Role::Amount:
            first(c.amount, at);
            break;
        case Role::Debit:
            first(c.debit, at);
            break;
        case Role::Credit:
            first(c.credit, at);
            break;
        case Role::Description:
            // Description columns are collected rather than chosen, in the table's order from left
            // to right.
            c.description.append(at);
            break;
        case Role::Status:
            first(c.status, at);
            break;
        case Role::Currency:
            first(c.currency, at);
            break;
        case Role::Fee:
            first(c.fee, at);
            break;
        case Role::Balance:
            first(c.balance, at);
            break;
        // Already resolved above; the case is here so that the switch names all the roles.
        case Role::Valuta:
            break;
        }
    }
    // One signed column is surer than a pair; a lone debit or credit column is no amount.
    if (c.amount >= 0) {
        c.debit = -1;
        c.credit = -1;
    } else if (c.debit < 0 || c.credit < 0) {
        return std::nullopt;
    }
    if (c.date < 0 || c.description.isEmpty())
        return std::nullopt;
    return c;
}

// The line is numbered from 1, as an editor shows it.
QString profileFault(int line, const QString& why) {
    return QStringLiteral("Il profilo non e' valido: riga %1, %2 !").arg(line).arg(why);
}

// Turns a profile's column into an index: "1" gives 0 and "10000" gives 9999. Zero, negative
// numbers, larger ones and text that is no whole number give nothing, so a bad column cannot be
// mistaken for the -1 that means none.
std::optional<int> columnNumber(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 10000)
        return std::nullopt;
    return n - 1;
}

} // namespace

// Blanks are tidied last, because the steps before it can leave new ones at the ends or side by
// side: a quoted "Data_ Contabile" ends as "data contabile". The byte order mark goes too, since
// one left on a file's first cell would keep its word from matching.
QString headerWords(const QString& cell) {
    QString words = cell.toLower();
    words.remove(QChar(0xFEFF));
    words.replace(QLatin1Char('_'), QLatin1Char(' '));
    words.remove(QLatin1Char('"'));
    return words.simplified();
}

// Both ways are tried on a row before the next row is looked at, so a generic header in row 3 wins
// over a bank's layout in row 5. Within one row the bank's layout wins, as it knows what its
// columns mean.
std::optional<StatementColumns> columnsOf(const Table& table) {
    const int rows = qMin(int(table.rows.size()), headerSearchRows);
    for (int row = 0; row < rows; ++row) {
        const QStringList words = headerWordsOf(table.rows[row]);
        if (std::optional<StatementColumns> c = layoutColumns(words, row))
            return c;
        if (std::optional<StatementColumns> c = genericColumns(table, words, row))
            return c;
    }
    return std::nullopt;
}

// Stops at the first line it cannot read and returns no columns then, so a half-read profile is
// never used. Keys may come in any order, and a key given twice keeps its last value. headerRow
// stays -1, since a profile names columns by number.
ProfileReading profileColumns(QByteArrayView profile) {
    StatementColumns c;
    c.layout = QStringLiteral("profilo");
    const QStringList lines = decodeUtf8OrWindows1252(profile).text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        // No value holds a "#": from there on the line is a comment.
        const QString text = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        // Skips blank lines and lines that are all comment; they still count in the line numbers
        // of the messages.
        if (text.isEmpty())
            continue;
        // The first "=" divides key from value, so a further one belongs to the value.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            return {std::nullopt, profileFault(line, QStringLiteral("manca \"=\""))};
        const QString key = text.first(equals).simplified().toLower();
        const QString value = text.sliced(equals + 1).trimmed();
        // Points at the field a single-column key fills, so that these keys share one check of the
        // number. It stays null for the description, the settings and unknown keys.
        int* column = nullptr;
        if (key == QLatin1String("data"))
            column = &c.date;
        else if (key == QLatin1String("data valuta"))
            column = &c.valueDate;
        else if (key == QLatin1String("importo"))
            column = &c.amount;
        else if (key == QLatin1String("addebiti") || key == QLatin1String("uscite"))
            column = &c.debit;
        else if (key == QLatin1String("accrediti") || key == QLatin1String("entrate"))
            column = &c.credit;
        else if (key == QLatin1String("stato"))
            column = &c.status;
        else if (key == QLatin1String("valuta"))
            column = &c.currency;
        else if (key == QLatin1String("commissioni"))
            column = &c.fee;
        else if (key == QLatin1String("saldo"))
            column = &c.balance;
        if (column) {
            const std::optional<int> n = columnNumber(value);
            if (!n)
                return {std::nullopt,
                        profileFault(line, QStringLiteral("colonna non valida \"%1\"").arg(value))};
            *column = *n;
        } else if (key == QLatin1String("descrizione")) {
            // A second description line replaces the first instead of adding to it.
            c.description.clear();
            // Blanks, commas and semicolons all separate, alone or in a run: "3, 5;6" gives the
            // columns 2, 4 and 5, joined in the order written.
            static const QRegularExpression between(QStringLiteral(R"([\s,;]+)"));
            for (const QString& part : value.split(between, Qt::SkipEmptyParts)) {
                const std::optional<int> n = columnNumber(part);
                if (!n)
                    return {std::nullopt, profileFault(line, QStringLiteral("colonna non valida "
                                                                            "\"%1\"")
                                                                 .arg(part))};
                c.description.append(*n);
            }
        } else if (key == QLatin1String("formato data")) {
            if (!isDateFormat(value))
                return {std::nullopt,
                        profileFault(line,
                                     QStringLiteral("formato data non valido \"%1\"").arg(value))};
            c.dateFormat = value;
        } else if (key == QLatin1String("decimali")) {
            if (value != QLatin1String(",") && value != QLatin1String("."))
                return {std::nullopt,
                        profileFault(line, QStringLiteral("decimali e' \",\" o \".\""))};
            // The value is known to be exactly one character here, so taking its first is within
            // bounds.
            c.decimalPoint = value[0];
        } else if (key == QLatin1String("salta")) {
            bool ok = false;
            const int rows = value.toInt(&ok);
            if (!ok || rows < 0)
                return {std::nullopt,
                        profileFault(line, QStringLiteral("salta non e' un numero di righe"))};
            // A count of rows to skip is also the index of the first row after them: "salta=3"
            // passes over rows 0 to 2 and starts at 3. Without this key it stays 0 and the table
            // is read from its top.
            c.firstRow = rows;
        } else {
            // An unknown key fails the profile, so that a misspelt one is reported instead of
            // silently leaving its column unset.
            return {std::nullopt,
                    profileFault(line, QStringLiteral("chiave sconosciuta \"%1\"").arg(key))};
        }
    }
    // Checked after the loop because the keys have no set order. A profile holding nothing but
    // blanks and comments ends here too.
    if (c.date < 0)
        return {std::nullopt,
                QStringLiteral("Il profilo non dice la colonna della data (data=) !")};
    if (c.amount < 0 && c.debit < 0 && c.credit < 0)
        return {std::nullopt, QStringLiteral("Il profilo non dice la colonna dell'importo "
                                             "(importo=, o addebiti= e accrediti=) !")};
    return {c, {}};
}

} // namespace zorb
