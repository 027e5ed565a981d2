/*
 * Feeds bank statements, as CSV text or sheet rows, to the importer and checks what reaches a
 * small register. The importer gets no bank name, so it has to know the layout from the table
 * alone. Each test then compares the whole resulting file, and where it matters the kind of each
 * row, the errors and the closing balance. Amounts go from euro to lire at 1936.27, while closing
 * balances stay in euro cents.
 */
#include "import/statement_tables.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

using Kind = StatementRow::Kind;

// One kind for each row the reader kept, in the statement's order. Rows it leaves out, such as
// totals, show as a shorter list.
QList<Kind> kindsOf(const Statement& statement) {
    QList<Kind> kinds;
    for (const StatementRow& row : statement.rows)
        kinds.append(row.kind);
    return kinds;
}

// Only the texts of rows marked as errors, so a test can tell why a row was refused and not just
// that it was.
QStringList errorsOf(const Statement& statement) {
    QStringList errors;
    for (const StatementRow& row : statement.rows)
        if (row.kind == Kind::Error)
            errors.append(row.error);
    return errors;
}

// A sheet's preamble: a title, the account, a balance, blank rows, as many rows as asked.
QList<QStringList> preamble(int rows) {
    // A date, an amount and the word "Data" all stand here before the real headings, so a reader
    // that stopped at the first familiar word would start too early.
    QList<QStringList> sheet = {{"Intesa Sanpaolo - Lista movimenti"},
                                {"Conto", "1000/00012345"},
                                {"Saldo contabile", "1234.56"},
                                {"Data", "2024-03-31"}};
    // The four rows above come out even when fewer are asked for. preamble(5) adds one blank row
    // and preamble(30) adds 26.
    while (sheet.size() < rows)
        sheet.append(QStringList{QString()});
    return sheet;
}

TEST(BankLayouts, UniCredit) {
    // The booking date differs from the value date in the first and last rows, and each
    // description opens with a numeric code and has runs of spaces.
    const Table table = csvTable(
        "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\n"
        "15/03/2024;14/03/2024;123456789012345,123456   PAGAMENTO POS      ESSELUNGA MILANO  "
        "   CARTA 1234;-45,30\n"
        "18/03/2024;18/03/2024;987654321098765,654321  BONIFICO A VOSTRO FAVORE   DA ROSSI "
        "MARIO;1.234,56\n"
        "20/03/2024;19/03/2024;111111111111111,222222   ADDEBITO SDD   ENEL ENERGIA;-1.002,00\n",
        QLatin1Char(';'));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "UniCredit");
    // The booking date is kept, the code dropped and the spaces joined. Descriptions are cut at 28
    // characters, which leaves "MILA" in the first and a final space in the second. Fractions of a
    // lira round downwards, sign included: -45.30 gives -87713.03 and so -87714, while 1234.56
    // gives 2390441.49 and so 2390441. Credits carry a space where debits have the minus.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"15/03/24", "PAGAMENTO POS ESSELUNGA MILA", "-87714"},
                                 {"18/03/24", "BONIFICO A VOSTRO FAVORE DA ", " 2390441"},
                                 {"20/03/24", "ADDEBITO SDD ENEL ENERGIA", "-1940143"}}));
}

TEST(BankLayouts, BancoPostaWithItsBalanceRows) {
    // Debits are written without a sign in a column of their own, so the column alone makes 45,30
    // an outgoing amount. The first and last rows are balances with no value date.
    const Table table = csvTable("Data,Valuta,Addebiti,Accrediti,Descrizione operazioni\n"
                                 "01/03/24,,,\"2.500,00\",SALDO INIZIALE\n"
                                 "04/03/24,04/03/24,\"45,30\",,PAGAMENTO POSTAMAT ESSELUNGA\n"
                                 "05/03/24,05/03/24,,\"1.500,00\",BONIFICO STIPENDIO\n"
                                 "31/03/24,,,\"3.954,70\",SALDO FINALE\n",
                                 QLatin1Char(','));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "BancoPosta");
    // Only the two real movements arrive; either balance row taken as a movement would add a large
    // false credit.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"04/03/24", "PAGAMENTO POSTAMAT ESSELUNGA", "-87714"},
                                 {"05/03/24", "BONIFICO STIPENDIO", " 2904405"}}));
    // 2500.00 - 45.30 + 1500.00 = 3954.70, the closing row's figure, kept as 395470 cents with
    // that row's date.
    EXPECT_EQ(imported.reading.statement.closing, (StatementBalance{QDate(2024, 3, 31), 395470}));
}

TEST(BankLayouts, IngAfterItsAccountLines) {
    // The account lines hold amounts and semicolons but are not movements. The "uscite" column has
    // -25,00 in one row and 30,00 in another.
    const Table table =
        csvTable("IBAN: IT60X0542811101000000123456\n"
                 "Saldo contabile: 1.234,56;\n"
                 "Saldo disponibile: 1.200,00;\n"
                 "\n"
                 "data contabile;data valuta;uscite;entrate;causale;descrizione operazione\n"
                 "12/03/2024;12/03/2024;-25,00;;PAGAMENTO CARTA;ESSELUNGA MILANO\n"
                 "13/03/2024;13/03/2024;;100,00;BONIFICO;DA BIANCHI LUCA\n"
                 "14/03/2024;14/03/2024;30,00;;PRELIEVO;ATM\n",
                 QLatin1Char(';'));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "ING");
    // Both signs in "uscite" end as money out: -48407 and -58089. The description joins "causale"
    // with "descrizione operazione" before the cut at 28 characters.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"12/03/24", "PAGAMENTO CARTA ESSELUNGA MI", "-48407"},
                                 {"13/03/24", "BONIFICO DA BIANCHI LUCA", " 193627"},
                                 {"14/03/24", "PRELIEVO ATM", "-58089"}}));
}

TEST(BankLayouts, IntesaSanpaoloAfterThirtyRowsOfPreamble) {
    // The headings are the 31st row, so a search limited to the first few rows would not find this
    // table.
    QList<QStringList> sheet = preamble(30);
    sheet.append({"Data contabile", "Data valuta", "Descrizione", "Accrediti", "Addebiti",
                  "Descrizione estesa", "Mezzo"});
    sheet.append({"2024-03-15", "2024-03-14", "Pagamento Pos", "", "-12.5",
                  "Pagamento Pos ESSELUNGA MILANO", "Carta"});
    sheet.append({"2024-03-16", "2024-03-16", "Accredito stipendio", "1500", "",
                  "Accredito stipendio ACME SPA", ""});
    const Imported imported = importedInto(smallRegister(), sheetTable(sheet));
    EXPECT_EQ(imported.reading.statement.layout, "Intesa Sanpaolo");
    // The text comes from "Descrizione estesa": the shorter column has only "Pagamento Pos". -12.5
    // gives -24203.375 and rounds down to -24204.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"15/03/24", "PAGAMENTO POS ESSELUNGA MILA", "-24204"},
                                 {"16/03/24", "ACCREDITO STIPENDIO ACME SPA", " 2904405"}}));
}

TEST(BankLayouts, IntesaSanpaoloNewerSheetWithRowsNotBookedAndAnotherCurrency) {
    QList<QStringList> sheet = preamble(5);
    // "Valuta" is the currency here, while in other layouts the same word heads the value date, so
    // its meaning depends on the headings around it.
    sheet.append({"Data", "Operazione", "Dettagli", "Conto o carta", "Contabilizzazione",
                  "Categoria", "Valuta", "Importo"});
    sheet.append({"2024-03-15", "Pagamento carta", "ESSELUNGA MILANO", "Carta 1234",
                  "CONTABILIZZATO", "Spesa", "EUR", "-12.5"});
    sheet.append({"2024-03-16", "Pagamento carta", "AMAZON", "Carta 1234", "NON CONTABILIZZATO",
                  "Spesa", "EUR", "-30"});
    sheet.append({"2024-03-17", "Pagamento carta", "AMAZON US", "Carta 1234", "CONTABILIZZATO",
                  "Spesa", "USD", "-10"});
    const Imported imported = importedInto(smallRegister(), sheetTable(sheet));
    EXPECT_EQ(imported.reading.statement.layout, "Intesa Sanpaolo");
    // "NON CONTABILIZZATO" contains the word for a booked row, so the state can't be judged by a
    // search for that word alone. The dollar row is booked but is an error, since its amount is
    // not in euro.
    EXPECT_EQ(kindsOf(imported.reading.statement),
              (QList<Kind>{Kind::Movement, Kind::NotBooked, Kind::Error}));
    EXPECT_EQ(errorsOf(imported.reading.statement), QStringList{"valuta USD"});
    // The other two rows leave no trace in the register; one bad row doesn't stop the good one.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"15/03/24", "PAGAMENTO CARTA ESSELUNGA MI", "-24204"}}));
}

TEST(BankLayouts, FinecoWithTextAndSerialDatesAndItsTotal) {
    // Dates come as text or as a spreadsheet's day number: 45367 is 16 March 2024, and each
    // following number is one day later. "Uscite" again mixes -12.5 with an unsigned 30.
    const Table table = sheetTable({
        {"Conto Corrente: 1234567 intestato a ROSSI MARIO"},
        {"Periodo: dal 01/03/2024 al 31/03/2024"},
        {""},
        {"Data_Operazione", "Data_Valuta", "Entrate", "Uscite", "Descrizione",
         "Descrizione_Completa", "Stato"},
        {"15/03/2024", "15/03/2024", "", "-12.5", "Pagamento Visa Debit",
         "Pagamento Visa Debit ESSELUNGA", "Contabilizzato"},
        {"45367", "45367", "1500", "", "Bonifico", "Bonifico SEPA da ACME SPA", "Contabilizzato"},
        {"45368", "45368", "", "30", "Prelievo", "Prelievo Bancomat", "Contabilizzato"},
        {"45369", "45369", "", "-8", "Pagamento", "Pagamento Visa Debit BAR", "Non contabilizzato"},
        {"Totale", "", "1500", "-42.5", "", "", ""},
    });
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "Fineco");
    // Four kinds for five rows under the headings: the "Totale" row is left out altogether, not
    // reported as an error.
    EXPECT_EQ(kindsOf(imported.reading.statement),
              (QList<Kind>{Kind::Movement, Kind::Movement, Kind::Movement, Kind::NotBooked}));
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"15/03/24", "PAGAMENTO VISA DEBIT ESSELUN", "-24204"},
                                 {"16/03/24", "BONIFICO SEPA DA ACME SPA", " 2904405"},
                                 {"17/03/24", "PRELIEVO BANCOMAT", "-58089"}}));
}

TEST(BankLayouts, N26InEuroWhateverTheOriginalCurrency) {
    // Two amount columns stand side by side. The last row was paid in dollars, but its "Amount
    // (EUR)" is filled in, so it is a movement and not a currency error.
    const Table table = csvTable(
        "\"Booking Date\",\"Value Date\",\"Partner Name\",\"Partner Iban\",Type,\"Payment "
        "Reference\",\"Account Name\",\"Amount (EUR)\",\"Original Amount\",\"Original "
        "Currency\",\"Exchange Rate\"\n"
        "2024-03-15,2024-03-15,\"Esselunga\",,\"Presentment\",,\"Conto principale\",-12.5,-12.5,"
        "EUR,1.0\n"
        "2024-03-16,2024-03-16,\"ACME SPA\",\"IT60X0542811101000000123456\",\"Income\","
        "\"Stipendio marzo\",\"Conto principale\",1500.0,,,\n"
        "2024-03-17,2024-03-17,\"Amazon US\",,\"Presentment\",,\"Conto principale\",-9.27,-10.0,"
        "USD,1.0787\n",
        QLatin1Char(','));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "N26");
    // -9.27 euro gives -17949.22 and so -17950; the original -10.0 would have given -19363. The
    // partner's name and the payment reference make up the description, and an empty reference
    // adds nothing.
    EXPECT_EQ(imported.file,
              smallRegisterWith({{"15/03/24", "ESSELUNGA", "-24204"},
                                 {"16/03/24", "ACME SPA STIPENDIO MARZO", " 2904405"},
                                 {"17/03/24", "AMAZON US", "-17950"}}));
}

TEST(BankLayouts, RevolutCompletedRowsOnlyWithTheirFees) {
    // Rows differ in state, currency and fee. The pending row has no completed date and the
    // reverted one has, so a date alone doesn't show that a row was booked.
    const Table table = csvTable(
        "Type,Product,Started Date,Completed Date,Description,Amount,Fee,Currency,State,Balance\n"
        "CARD_PAYMENT,Current,2024-03-15 10:12:01,2024-03-16 09:00:00,Esselunga,-12.50,0.00,EUR,"
        "COMPLETED,987.50\n"
        "TOPUP,Current,2024-03-16 11:00:00,2024-03-16 11:00:05,Top-Up by *1234,100.00,0.00,EUR,"
        "COMPLETED,1087.50\n"
        "CARD_PAYMENT,Current,2024-03-17 12:00:00,,Amazon,-20.00,0.00,EUR,PENDING,\n"
        "TRANSFER,Current,2024-03-17 13:00:00,2024-03-17 13:00:02,To MARIO ROSSI,-50.00,0.50,EUR,"
        "COMPLETED,1037.00\n"
        "CARD_PAYMENT,Current,2024-03-18 12:00:00,2024-03-18 12:00:00,Amazon US,-10.00,0.00,USD,"
        "COMPLETED,50.00\n"
        "CARD_PAYMENT,Current,2024-03-18 13:00:00,2024-03-19 08:00:00,Netflix,-12.99,0.00,EUR,"
        "REVERTED,\n",
        QLatin1Char(','));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "Revolut");
    // One kind for each of the six rows: pending and reverted count as not booked, and the
    // completed dollar row is an error.
    EXPECT_EQ(kindsOf(imported.reading.statement),
              (QList<Kind>{Kind::Movement, Kind::Movement, Kind::NotBooked, Kind::Movement,
                           Kind::Error, Kind::NotBooked}));
    EXPECT_EQ(errorsOf(imported.reading.statement), QStringList{"valuta USD"});
    // The first movement takes its completed date, the 16th, not the 15th when it started. The fee
    // is added to what goes out: -50.00 with 0.50 makes -50.50, which is -97781.6 and so -97782.
    EXPECT_EQ(imported.file, smallRegisterWith({{"16/03/24", "ESSELUNGA", "-24204"},
                                                {"16/03/24", "TOP-UP BY *1234", " 193627"},
                                                {"17/03/24", "TO MARIO ROSSI", "-97782"}}));
    // Taken from the last booked euro row. The later dollar row shows 50.00, which belongs to
    // another currency and must not replace it.
    EXPECT_EQ(imported.reading.statement.closing, (StatementBalance{QDate(2024, 3, 17), 103700}));
}

TEST(BankLayouts, RevolutInItalian) {
    // The headings are translated except "State", and its values stay in English, so the state
    // test is the same as in the English export.
    const Table table = csvTable("Tipo,Prodotto,Data di inizio,Data di completamento,Descrizione,"
                                 "Importo,Costo,Valuta,State,Saldo\n"
                                 "Pagamento con carta,Attuale,2024-03-15 10:12:01,2024-03-15 "
                                 "18:00:00,Esselunga,-12.50,0.00,EUR,COMPLETED,987.50\n"
                                 "Trasferimento,Attuale,2024-03-16 10:00:00,,Rossi,-5.00,0.00,EUR,"
                                 "PENDING,\n",
                                 QLatin1Char(','));
    const Imported imported = importedInto(smallRegister(), table);
    EXPECT_EQ(imported.reading.statement.layout, "Revolut");
    EXPECT_EQ(kindsOf(imported.reading.statement), (QList<Kind>{Kind::Movement, Kind::NotBooked}));
    EXPECT_EQ(imported.file, smallRegisterWith({{"15/03/24", "ESSELUNGA", "-24204"}}));
    // The pending row is the last but has no balance, so the closing one comes from the completed
    // row before it.
    EXPECT_EQ(imported.reading.statement.closing, (StatementBalance{QDate(2024, 3, 15), 98750}));
}

TEST(BankLayouts, AnyOtherBankByTheGenericWords) {
    // A closing of nullopt means the table gives no balance at all, which is different from a
    // balance of zero.
    struct Case {
        const char* name;
        Table table;
        std::vector<Movement> movements;
        std::optional<StatementBalance> closing;
    };
    // The first case has two rows that begin with "Saldo": the dated card payment is a movement,
    // the undated last one is the closing balance and takes the date of the last movement. In the
    // second, the balance column's last value is the closing one. In the third, the booking date,
    // the 12th, wins over the operation date, the 10th, even though it stands in the second
    // column.
    const Case cases[] = {
        {"Italian, a balance row at the end",
         csvTable("Estratto conto n. 3\n"
                  "Conto: 12345;Intestatario: ROSSI MARIO\n"
                  "\n"
                  "Data operazione;Data valuta;Causale;Importo (\u20ac)\n"
                  "14.03.2024;14.03.2024;PAGAMENTO BOLLETTA GAS;-80,10\n"
                  "15.03.2024;16.03.2024;SALDO CARTA DI CREDITO;-300,00\n"
                  "\n"
                  "Saldo finale;;;1.234,00\n",
                  QLatin1Char(';')),
         {{"14/03/24", "PAGAMENTO BOLLETTA GAS", "-155096"},
          {"15/03/24", "SALDO CARTA DI CREDITO", "-580881"}},
         StatementBalance{QDate(2024, 3, 15), 123400}},
        {"English, money out and in with a balance column",
         csvTable("Date,Description,Money Out,Money In,Balance\n"
                  "2024-03-14,Coffee shop,3.50,,996.50\n"
                  "2024-03-15,Salary,,1500.00,2496.50\n",
                  QLatin1Char(',')),
         {{"14/03/24", "COFFEE SHOP", "-6777"}, {"15/03/24", "SALARY", " 2904405"}},
         StatementBalance{QDate(2024, 3, 15), 249650}},
        {"booking date before operation date, a currency column",
         sheetTable({{"Data operazione", "Data contabile", "Descrizione", "Divisa", "Importo"},
                     {"2024-03-10", "2024-03-12", "Farmacia", "EUR", "-7"}}),
         {{"12/03/24", "FARMACIA", "-13554"}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, since all of them share the same checks.
        SCOPED_TRACE(c.name);
        const Imported imported = importedInto(smallRegister(), c.table);
        // No bank's own layout may claim these tables, though they share headings such as "Data
        // valuta" and "Descrizione" with some.
        EXPECT_EQ(imported.reading.statement.layout, "generico");
        EXPECT_EQ(imported.file, smallRegisterWith(c.movements));
        EXPECT_EQ(imported.reading.statement.closing, c.closing);
    }
}

} // namespace
} // namespace zorb::test
