#include "import/import_plan.h"
#include "import/statement_columns.h"
#include "import/statement_tables.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

using Kind = StatementRow::Kind;

StatementRow movement(int line, QDate date, const char* description, qint64 cents) {
    return {line, Kind::Movement, date, QString::fromUtf8(description), cents, {}, {}};
}

StatementRow notBooked(int line, QDate date, const char* description, qint64 cents) {
    return {line, Kind::NotBooked, date, QString::fromUtf8(description), cents, {}, {}};
}

StatementRow error(int line, QDate date, const char* description, const char* why) {
    return {line, Kind::Error, date, QString::fromUtf8(description), 0, QString::fromUtf8(why), {}};
}

const QDate march15(2024, 3, 15);

// A statement needs a date, a description and an amount, the last either as one column or as a
// debit and credit pair; debits alone are not enough. The message names date and amount even when
// the description is what is missing.
TEST(StatementHeader, ATableWithoutDateAndAmountColumnsIsNoStatement) {
    const Table tables[] = {
        {},
        csvTable("nome;telefono\nRossi;0612345\n", QLatin1Char(';')),
        csvTable("Data;Descrizione\n15/03/2024;SPESA\n", QLatin1Char(';')), // no amount
        csvTable("Data;Importo\n15/03/2024;-12,50\n", QLatin1Char(';')),    // no description
        csvTable("Data;Descrizione;Addebiti\n15/03/2024;SPESA;12,50\n", QLatin1Char(';')),
        sheetTable({{"\x89PNG"}, {"IHDR"}}),
    };
    for (const Table& table : tables) {
        const StatementReading reading = statementOf(table);
        EXPECT_EQ(reading.failure, "Il file non sembra un estratto conto: non trovo le colonne "
                                   "di data e importo !");
        EXPECT_TRUE(reading.statement.rows.isEmpty());
    }
}

// With 59 rows of preamble the header is row 60 and is found; with 60 it is row 61 and is not. The
// preamble carries an amount in its second cell to show that a value does not make a header.
TEST(StatementHeader, IsLookedForInTheFirstSixtyRows) {
    for (const int preambleRows : {0, 1, 59, 60}) {
        SCOPED_TRACE(preambleRows);
        QList<QStringList> sheet;
        for (int i = 0; i < preambleRows; ++i)
            sheet.append({QStringLiteral("riga %1 del preambolo").arg(i + 1), "12,50"});
        sheet.append({"Data", "Descrizione", "Importo"});
        sheet.append({"15/03/2024", "SPESA", "-12,50"});
        const StatementReading reading = statementOf(sheetTable(sheet));
        if (preambleRows < headerSearchRows) {
            EXPECT_EQ(reading.failure, "");
            EXPECT_EQ(reading.statement.rows,
                      (QList<StatementRow>{movement(preambleRows + 2, march15, "SPESA", -1250)}));
        } else {
            EXPECT_EQ(reading.failure, noStatementText());
        }
    }
}

// Words are matched whatever their case, with underscores or quotes around them, in Italian and in
// English. An operation date is preferred to a booking date, several descriptive columns are all
// kept in order, and a single amount column wins over a debit and credit pair, which is then left
// unset.
TEST(StatementHeader, TheGenericWordsFindTheirColumns) {
    struct Case {
        QStringList header;
        StatementColumns columns;
    };
    // Builds the expected result for a header in the first row. Positions count from 0 and -1
    // means the table has no such column; the two defaulted ones are rare enough to be left off
    // most cases.
    const auto columns = [](int date, int valueDate, int amount, int debit, int credit,
                            QList<int> description, int status = -1, int currency = -1) {
        StatementColumns c;
        c.layout = QStringLiteral("generico");
        c.headerRow = 0;
        c.firstRow = 1;
        c.date = date;
        c.valueDate = valueDate;
        c.amount = amount;
        c.debit = debit;
        c.credit = credit;
        c.description = description;
        c.status = status;
        c.currency = currency;
        return c;
    };
    const Case cases[] = {
        {{"Data", "Descrizione", "Importo"}, columns(0, -1, 2, -1, -1, {1})},
        {{"DATA_VALUTA", "DATA_OPERAZIONE", "CAUSALE", "IMPORTO EUR"},
         columns(1, 0, 3, -1, -1, {2})},
        {{"Data operazione", "Data contabile", "Descrizione", "Dare", "Avere"},
         columns(1, -1, -1, 3, 4, {2})},
        {{"\xEF\xBB\xBF\"Date\"", "Payee", "Payment reference", "Amount (EUR)", "Status"},
         columns(0, -1, 3, -1, -1, {1, 2}, 4)},
        {{"Booking date", "Details", "Debit", "Credit", "Currency"},
         columns(0, -1, -1, 2, 3, {1}, -1, 4)},
        {{"Data", "Descrizione", "Uscite", "Entrate", "Importo"}, columns(0, -1, 4, -1, -1, {1})},
    };
    for (const Case& c : cases) {
        QStringList header;
        for (const QString& cell : c.header)
            header.append(QString::fromUtf8(cell.toLatin1()));
        const std::optional<StatementColumns> found = columnsOf(sheetTable({header}));
        // The optional is dereferenced next, so a header that is not recognised has to end the
        // test here.
        ASSERT_TRUE(found) << c.header.join('|').toStdString();
        EXPECT_EQ(*found, c.columns) << c.header.join('|').toStdString();
    }
}

// The Italian word means both value date and currency, so the header cannot settle it and the
// cells below do. As a date, the 16th does not replace the booking date of the 15th. As a
// currency, EUR passes and CHF makes that row an error without stopping the others.
TEST(StatementHeader, ValutaIsTheValueDateOrTheCurrencyAsItsCellsSay) {
    const StatementReading dates = statementOf(csvTable("Data;Valuta;Descrizione;Importo\n"
                                                        "15/03/2024;16/03/2024;SPESA;-12,50\n",
                                                        QLatin1Char(';')));
    EXPECT_EQ(dates.statement.rows, (QList<StatementRow>{movement(2, march15, "SPESA", -1250)}));
    const StatementReading currencies = statementOf(csvTable("Data;Valuta;Descrizione;Importo\n"
                                                             "15/03/2024;EUR;SPESA;-12,50\n"
                                                             "15/03/2024;CHF;SPESA;-12,50\n",
                                                             QLatin1Char(';')));
    EXPECT_EQ(currencies.statement.rows,
              (QList<StatementRow>{movement(2, march15, "SPESA", -1250),
                                   error(3, march15, "SPESA", "valuta CHF")}));
}

TEST(StatementRows, TotalsBalancesNotesAndARepeatedHeaderAreNoMovements) {
    const Table table = csvTable("Data contabile;Data valuta;Descrizione;Addebiti;Accrediti\n"
                                 "01/03/2024;;Saldo iniziale;;1.000,00\n"
                                 "15/03/2024;15/03/2024;SALDO CARTA DI CREDITO;300,00;\n"
                                 ";;segue alla pagina successiva;;\n"
                                 "Data contabile;Data valuta;Descrizione;Addebiti;Accrediti\n"
                                 "16/03/2024;;BONIFICO SENZA VALUTA;;50,00\n"
                                 "17/03/2024;17/03/2024;SPESA;-12,50;\n"
                                 ";;;;\n"
                                 "Totale;;;312,50;50,00\n"
                                 "Saldo contabile al 31/03/2024;;;;737,50\n",
                                 QLatin1Char(';'));
    const StatementReading reading = statementOf(table);
    EXPECT_EQ(reading.statement.layout, "generico");
    EXPECT_EQ(reading.statement.rows,
              (QList<StatementRow>{movement(3, march15, "SALDO CARTA DI CREDITO", -30000),
                                   movement(6, QDate(2024, 3, 16), "BONIFICO SENZA VALUTA", 5000),
                                   movement(7, QDate(2024, 3, 17), "SPESA", -1250)}));
    // The closing balance takes its amount from the last row, but its date is that of the last
    // movement, the 17th, not the 31st written in the label. The figures agree: 1000 - 300 + 50 -
    // 12.50 = 737.50.
    EXPECT_EQ(reading.statement.closing, (StatementBalance{QDate(2024, 3, 17), 73750}));
}

TEST(StatementRows, ARowNotBookedIsListedAndNeverImported) {
    // M expects a movement and N a row not booked. An empty state counts as booked. Two of the N
    // states contain the word for booked or completed behind a negation, so finding that word is
    // not enough.
    const char* states[][2] = {
        {"Contabilizzato", "M"},     {"", "M"},
        {"In sospeso", "N"},         {"PENDING", "N"},
        {"non contabilizzato", "N"}, {"Not completed", "N"},
        {"Reverted", "N"},           {"In attesa", "N"},
        {"Annullato", "N"},
    };
    QString csv = QStringLiteral("Data;Descrizione;Importo;Stato\n");
    QList<StatementRow> expected;
    int line = 2;
    for (const auto& [state, kind] : states) {
        csv += QStringLiteral("15/03/2024;SPESA;-12,50;%1\n").arg(QString::fromUtf8(state));
        expected.append(kind[0] == 'M' ? movement(line, march15, "SPESA", -1250)
                                       : notBooked(line, march15, "SPESA", -1250));
        ++line;
    }
    const StatementReading reading = statementOf(csvTable(csv, QLatin1Char(';')));
    EXPECT_EQ(reading.statement.rows, expected);
    const QByteArray empty = bankFileOf({});
    const ImportPlan plan = importPlan(reading.statement, empty);
    // The two booked rows are identical in day, text and amount, and both are imported: equal rows
    // within one statement are separate movements, not duplicates.
    EXPECT_EQ(recordsToImport(plan).size(), 2);
    // The plan keeps one row for each statement row in the same order, so one index serves both
    // lists.
    for (int i = 0; i < plan.rows.size(); ++i)
        EXPECT_EQ(plan.rows[i].state == PlannedState::NotBooked, states[i][1][0] == 'N') << i;
}

// Errors are found in two stages. Reading rejects a date, amount or currency it cannot use; the
// year 2045 and the amount too large for the record are read as good movements and rejected when
// the plan builds their records. A description beside an unreadable date is reported, while the
// last line, which has text in the date column and nothing else, is left out as a note.
TEST(StatementRows, ARowThatCannotBeReadIsAnErrorAndNeverAMovement) {
    const Table table = csvTable("Data;Descrizione;Importo;Valuta operazione;Divisa\n"
                                 "15/03/2024;BUONA;-12,50;;EUR\n"
                                 "32/03/2024;DATA SBAGLIATA;-12,50;;EUR\n"
                                 ";SENZA DATA;-12,50;;EUR\n"
                                 "15/03/2024;IMPORTO SBAGLIATO;12,5,0;;EUR\n"
                                 "15/03/2024;SENZA IMPORTO;;;EUR\n"
                                 "15/03/2024;IN DOLLARI;-12,50;;USD\n"
                                 "15/03/2045;FUORI DAGLI ANNI;-12,50;;EUR\n"
                                 "15/03/2024;TROPPO GRANDE;-516.456,90;;EUR\n"
                                 "15/03/2024;AL LIMITE;-516.456,89;;EUR\n"
                                 "15/13/2024;SOLO LA DESCRIZIONE;;;\n"
                                 "Documento del 31/03/2024;;;;\n",
                                 QLatin1Char(';'));
    const StatementReading reading = statementOf(table);
    EXPECT_EQ(reading.statement.rows,
              (QList<StatementRow>{
                  movement(2, march15, "BUONA", -1250),
                  error(3, {}, "DATA SBAGLIATA", "data illeggibile: 32/03/2024"),
                  error(4, {}, "SENZA DATA", "data mancante"),
                  error(5, march15, "IMPORTO SBAGLIATO", "importo illeggibile: 12,5,0"),
                  error(6, march15, "SENZA IMPORTO", "importo mancante"),
                  error(7, march15, "IN DOLLARI", "valuta USD"),
                  movement(8, QDate(2045, 3, 15), "FUORI DAGLI ANNI", -1250),
                  movement(9, march15, "TROPPO GRANDE", -51645690),
                  movement(10, march15, "AL LIMITE", -51645689),
                  error(11, {}, "SOLO LA DESCRIZIONE", "data illeggibile: 15/13/2024"),
              }));
    const QByteArray empty = bankFileOf({});
    const ImportPlan plan = importPlan(reading.statement, empty);
    QStringList errors;
    for (const PlannedRow& row : plan.rows) {
        // An error row must carry no record and must not be preselected, so that nothing of it can
        // reach the file.
        if (row.state == PlannedState::Error) {
            EXPECT_TRUE(row.record.isEmpty());
            EXPECT_FALSE(row.chosen);
        }
        errors.append(row.error);
    }
    EXPECT_EQ(errors, (QStringList{"", "data illeggibile: 32/03/2024", "data mancante",
                                   "importo illeggibile: 12,5,0", "importo mancante", "valuta USD",
                                   "data fuori dagli anni 1940-2039: 15/03/2045",
                                   "importo troppo grande", "", "data illeggibile: 15/13/2024"}));
    const BankChange change = withImported(empty, recordsToImport(plan));
    EXPECT_EQ(change.content, bankFileOf({{"15/03/24", "BUONA", "-24204"},
                                          {"15/03/24", "AL LIMITE", "-999999983"}}));
}

// Banks write debits with or without a minus, so 12.5 and -12.5 both give -1250. With both columns
// filled the row is credit less debit: 12.50 - 2.00 gives 1050.
TEST(StatementRows, ADebitGoesOutWhateverItsSign) {
    const StatementReading reading =
        statementOf(sheetTable({{"Data", "Descrizione", "Addebiti", "Accrediti"},
                                {"2024-03-15", "A", "12.5", ""},
                                {"2024-03-15", "B", "-12.5", ""},
                                {"2024-03-15", "C", "", "12.5"},
                                {"2024-03-15", "D", "0", "12.5"},
                                {"2024-03-15", "E", "2", "12.5"}}));
    QList<qint64> cents;
    for (const StatementRow& row : reading.statement.rows)
        cents.append(row.cents);
    EXPECT_EQ(cents, (QList<qint64>{-1250, -1250, 1250, 1250, 1050}));
}

TEST(StatementProfile, ReadsWhatTheWordsDoNot) {
    const Table table = csvTable("ESPORTAZIONE BANCA DEL PAESE\n"
                                 "03/15/2024|x|POS|ESSELUNGA|12.50|\n"
                                 "03/16/2024|x|BONIFICO|ACME SPA||1,500.00\n"
                                 "03/17/2024|x|POS|AMAZON|abc|\n",
                                 QLatin1Char('|'));
    const QByteArray profile = "# Banca del Paese, un file a righe\n"
                               "salta = 1   # il titolo\n"
                               "data=1\n"
                               "descrizione=3,4\n"
                               "addebiti=5\n"
                               "accrediti=6\n"
                               "formato data=mm/gg/aaaa\n"
                               "decimali=.\n";
    // Without the profile the same table must fail; otherwise the rows below would not show that
    // the profile was used.
    EXPECT_EQ(statementOf(table).failure, noStatementText());
    const Imported imported = importedInto(bankFileOf({}), table, profile);
    EXPECT_EQ(imported.reading.failure, "");
    EXPECT_EQ(imported.reading.statement.layout, "profilo");
    EXPECT_EQ(imported.reading.statement.rows,
              (QList<StatementRow>{
                  movement(2, march15, "POS ESSELUNGA", -1250),
                  movement(3, QDate(2024, 3, 16), "BONIFICO ACME SPA", 150000),
                  error(4, QDate(2024, 3, 17), "POS AMAZON", "importo illeggibile: abc")}));
    // The unreadable third row does not hold back the other two. A positive amount is stored with
    // a blank where the minus would be.
    EXPECT_EQ(imported.file, bankFileOf({{"15/03/24", "POS ESSELUNGA", "-24204"},
                                         {"16/03/24", "BONIFICO ACME SPA", " 2904405"}}));
}

// The profile swaps the columns on purpose: were it followed, the description would be read as a
// date and the row could not come out as a movement.
TEST(StatementProfile, IsNotUsedWhereTheWordsFindAHeader) {
    const Table table =
        csvTable("Data;Descrizione;Importo\n15/03/2024;SPESA;-12,50\n", QLatin1Char(';'));
    const StatementReading reading = statementOf(table, "data=2\nimporto=1\n");
    EXPECT_EQ(reading.statement.layout, "generico");
    EXPECT_EQ(reading.statement.rows, (QList<StatementRow>{movement(2, march15, "SPESA", -1250)}));
}

// A wrong line is reported by its number in the profile, counted from 1. A missing date or amount
// column has no line to point to, so the message names the keys instead. One bad line refuses the
// whole profile, and no row is read.
TEST(StatementProfile, ALineItCannotReadIsSaid) {
    const std::pair<const char*, const char*> cases[] = {
        {"data=1\nimporto=2\ncolore=rosso\n",
         "Il profilo non e' valido: riga 3, chiave sconosciuta \"colore\" !"},
        {"data=A\nimporto=2\n", "Il profilo non e' valido: riga 1, colonna non valida \"A\" !"},
        {"data=0\nimporto=2\n", "Il profilo non e' valido: riga 1, colonna non valida \"0\" !"},
        {"data=1\nimporto 2\n", "Il profilo non e' valido: riga 2, manca \"=\" !"},
        {"data=1\nimporto=2\ndescrizione=3,x\n",
         "Il profilo non e' valido: riga 3, colonna non valida \"x\" !"},
        {"data=1\nimporto=2\nformato data=gg/mm\n",
         "Il profilo non e' valido: riga 3, formato data non valido \"gg/mm\" !"},
        {"data=1\nimporto=2\ndecimali=;\n",
         "Il profilo non e' valido: riga 3, decimali e' \",\" o \".\" !"},
        {"data=1\nimporto=2\nsalta=-1\n",
         "Il profilo non e' valido: riga 3, salta non e' un numero di righe !"},
        {"importo=2\n", "Il profilo non dice la colonna della data (data=) !"},
        {"data=1\ndescrizione=2\n", "Il profilo non dice la colonna dell'importo (importo=, o "
                                    "addebiti= e accrediti=) !"},
    };
    // There are no header words here, so the reading has to turn to the profile.
    const Table table = csvTable("15/03/2024;-12,50\n", QLatin1Char(';'));
    for (const auto& [profile, failure] : cases) {
        const StatementReading reading = statementOf(table, profile);
        EXPECT_EQ(reading.failure, failure) << profile;
        EXPECT_TRUE(reading.statement.rows.isEmpty());
    }
    // A byte order mark, Windows line ends, blanks around the equals sign and capitals in a key
    // are all accepted. With no description column the row is still a movement, with an empty
    // text. The literal is split because a hex escape runs on through the letters d and a, which
    // are hex digits too.
    EXPECT_EQ(statementOf(table, "\xEF\xBB\xBF"
                                 "data = 1\r\nIMPORTO=2\r\n")
                  .statement.rows,
              (QList<StatementRow>{movement(1, march15, "", -1250)}));
}

} // namespace
} // namespace zorb::test
