#include "import/statement_import.h"

#include "bank/bank_rewrite.h"
#include "import/statement_files.h"
#include "import/statement_tables.h"
#include "support/bank_files.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <optional>
#include <unistd.h>

// The whole import from files on disk: a statement file previewed against the register, then
// filed into it under its lock, as the window and the command line do it.

namespace zorb::test {
namespace {

using State = PlannedState;

const QString bankFile = QStringLiteral("conto.dat");

// A cell of a sheet as a bank's export holds it: text, a number, or a day (a date serial shown
// with a date format). An empty text is a cell left blank.
struct Cell {
    // These constructors are left implicit so that one braced row can mix texts, amounts and days.
    // Each sets its own member and leaves the others at their defaults, which is how Sheet::row
    // tells the kinds apart.
    Cell(const char* text) : text(text) {}
    Cell(double number) : number(number) {}
    Cell(QDate day) : day(day) {}
    const char* text = "";
    // Optional, so that an amount of zero would still be told from a cell without a number.
    std::optional<double> number;
    QDate day;
};

// The rows of a sheet written one after the other by libxlsxwriter.
class Sheet {
public:
    // The worksheet and the format belong to the workbook, which frees them when it is closed, so
    // a Sheet is good only inside the function that fills the workbook.
    Sheet(lxw_workbook* workbook, const char* name)
        : sheet_(workbook_add_worksheet(workbook, name)),
          dayFormat_(workbook_add_format(workbook)) {
        format_set_num_format(dayFormat_, "dd/mm/yyyy");
    }
    // The rows passed over are not written at all, but they still count in the numbering of the
    // rows that follow.
    void skip(int rows) { next_ += lxw_row_t(rows); }
    void row(std::initializer_list<Cell> cells) {
        lxw_col_t column = 0;
        for (const Cell& cell : cells) {
            // The number is looked at first, then the day, then the text. A Cell built from a
            // number or a day still has its text at \"\", so the text can't decide the kind.
            if (cell.number) {
                worksheet_write_number(sheet_, next_, column, *cell.number, nullptr);
            } else if (cell.day.isValid()) {
                // With the time at zero the serial is a whole number of days, as in a column of
                // plain dates.
                lxw_datetime at = {cell.day.year(), cell.day.month(), cell.day.day(), 0, 0, 0};
                worksheet_write_datetime(sheet_, next_, column, &at, dayFormat_);
            } else if (*cell.text) {
                worksheet_write_string(sheet_, next_, column, cell.text, nullptr);
            }
            // Blank cells move the column on too. In a row such as {day, day, text, \"\", -12.5}
            // the amount must land in the fifth column, under its own header.
            ++column;
        }
        ++next_;
    }

private:
    lxw_worksheet* sheet_;
    lxw_format* dayFormat_;
    lxw_row_t next_ = 0;
};

QDate march(int day) {
    return QDate(2024, 3, day);
}

// Five rows of account details and 25 skipped ones put the header at row 31, so the layout has to
// be found well below the top of the sheet. Money in and money out have separate columns, the
// latter already negative. The booking day and the value day of the first movement differ, 15 and
// 14 March, to show which of them is filed: the expected movement has the 15th.
QByteArray intesaListaMovimenti() {
    return xlsxOf([](lxw_workbook* workbook) {
        Sheet sheet(workbook, "Lista Movimenti");
        sheet.row({"Intesa Sanpaolo - Lista movimenti"});
        sheet.row({"Conto", "1000/00012345"});
        sheet.row({"Intestatario", "ROSSI MARIO"});
        sheet.row({"Saldo contabile", 1234.56});
        sheet.row({"Periodo", "dal 01/03/2024 al 31/03/2024"});
        sheet.skip(25); // the header is row 31
        sheet.row({"Data contabile", "Data valuta", "Descrizione", "Accrediti", "Addebiti",
                   "Descrizione estesa", "Mezzo"});
        sheet.row({march(15), march(14), "Pagamento Pos", "", -12.5,
                   "Pagamento Pos ESSELUNGA MILANO", "Carta"});
        sheet.row({march(16), march(16), "Accredito stipendio", 1500.0, "",
                   "Accredito stipendio ACME SPA", ""});
    });
}

// Here the header is row 5 and one signed column holds the amounts. The expected description joins
// the operation and its details, and the row marked NON CONTABILIZZATO must appear in the plan as
// not booked without reaching the register.
QByteArray intesaListaOperazione() {
    return xlsxOf([](lxw_workbook* workbook) {
        Sheet sheet(workbook, "Lista Operazione");
        sheet.row({"Lista Operazione"});
        sheet.row({"Conto", "1000/00012345"});
        sheet.skip(2);
        sheet.row({"Data", "Operazione", "Dettagli", "Conto o carta", "Contabilizzazione",
                   "Categoria", "Valuta", "Importo"});
        sheet.row({march(15), "Pagamento carta", "ESSELUNGA MILANO", "Carta 1234", "CONTABILIZZATO",
                   "Spesa", "EUR", -12.5});
        sheet.row({march(16), "Pagamento carta", "AMAZON", "Carta 1234", "NON CONTABILIZZATO",
                   "Spesa", "EUR", -30.0});
        sheet.row({march(18), "Bonifico in entrata", "DA BIANCHI LUCA", "Conto 1234",
                   "CONTABILIZZATO", "Entrate", "EUR", 250.0});
    });
}

// Mixes forms within one sheet: the first movement has its days as text, the others as date cells,
// and money out is -12.5 in one row but 30.0 in another, both expected as outgoing. The closing
// total, -12.5 - 30 - 8 = -50.5, has no day and must not become a planned row, so five rows below
// the header give four states.
QByteArray fineco() {
    return xlsxOf([](lxw_workbook* workbook) {
        Sheet sheet(workbook, "Movimenti");
        sheet.row({"Conto Corrente: 1234567 intestato a ROSSI MARIO"});
        sheet.row({"Periodo: dal 01/03/2024 al 31/03/2024"});
        sheet.skip(1);
        sheet.row({"Data_Operazione", "Data_Valuta", "Entrate", "Uscite", "Descrizione",
                   "Descrizione_Completa", "Stato"});
        sheet.row({"15/03/2024", "15/03/2024", "", -12.5, "Pagamento Visa Debit",
                   "Pagamento Visa Debit ESSELUNGA", "Contabilizzato"});
        sheet.row({march(16), march(16), 1500.0, "", "Bonifico", "Bonifico SEPA da ACME SPA",
                   "Contabilizzato"});
        sheet.row(
            {march(17), march(17), "", 30.0, "Prelievo", "Prelievo Bancomat", "Contabilizzato"});
        sheet.row({march(18), march(18), "", -8.0, "Pagamento", "Pagamento Visa Debit BAR",
                   "Non contabilizzato"});
        sheet.row({"Totale", "", 1500.0, -50.5});
    });
}

// The states cover each row the plan shows, the movements just those that get filed. Their counts
// differ when a row is not booked: the first Revolut file has four states and two movements.
struct BankCase {
    const char* layout;
    QString file;
    QByteArray bytes;
    QList<State> states;
    std::vector<Movement> movements; // as typed, filed between the register's two
};

// The expected descriptions are in capitals, with runs of spaces made one, and cut to 28
// characters: \"Pagamento Pos ESSELUNGA MILANO\" ends as \"PAGAMENTO POS ESSELUNGA MILA\". When
// the cut falls just after a space the space goes too, so \"BONIFICO A VOSTRO FAVORE DA\" has 27.
// The number that opens the first UniCredit description is left out.
std::vector<BankCase> bankCases() {
    // Amounts take the sign of their column: 30,00 under ING's \"uscite\" becomes -30, just as
    // -25,00 there stays -25. A Revolut fee is added to what was spent, so -50.00 with a fee of
    // 0.50 gives -50.50, and the day is the one of completion, 16 March for a payment started on
    // the 15th. BancoPosta's opening and closing balances are lines of the file but give no
    // planned row, hence two states for four lines.
    return {
        {"UniCredit",
         "unicredit.csv",
         "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
         "15/03/2024;14/03/2024;123456789012345,123456   PAGAMENTO POS      ESSELUNGA MILANO   "
         "CARTA 1234;-45,30\r\n"
         "18/03/2024;18/03/2024;BONIFICO A VOSTRO FAVORE   DA ROSSI MARIO;1.234,56\r\n",
         {State::New, State::New},
         {typedInEuro("15/03/24", "PAGAMENTO POS ESSELUNGA MILA", "-45.30"),
          typedInEuro("18/03/24", "BONIFICO A VOSTRO FAVORE DA", "1234.56")}},
        {"BancoPosta",
         "bancoposta.csv",
         "Data;Valuta;Addebiti;Accrediti;Descrizione operazioni\r\n"
         "01/03/24;;;2.500,00;SALDO INIZIALE\r\n"
         "04/03/24;04/03/24;45,30;;PAGAMENTO POSTAMAT CAFF\xC8"
         " DEL CORSO\r\n"
         "05/03/24;05/03/24;;1.500,00;BONIFICO STIPENDIO\r\n"
         "31/03/24;;;3.954,70;SALDO FINALE\r\n",
         {State::New, State::New},
         {typedInEuro("04/03/24", QStringLiteral("PAGAMENTO POSTAMAT CAFFÈ DEL"), "-45.30"),
          typedInEuro("05/03/24", "BONIFICO STIPENDIO", "1500")}},
        {"ING",
         "ing.csv",
         "IBAN: IT60X0542811101000000123456\r\n"
         "Saldo contabile: 1.234,56;\r\n"
         "Saldo disponibile: 1.200,00;\r\n"
         "\r\n"
         "data contabile;data valuta;uscite;entrate;causale;descrizione operazione\r\n"
         "12/03/2024;12/03/2024;-25,00;;PAGAMENTO CARTA;ESSELUNGA MILANO\r\n"
         "13/03/2024;13/03/2024;;100,00;BONIFICO;DA BIANCHI LUCA\r\n"
         "14/03/2024;14/03/2024;30,00;;PRELIEVO;ATM\r\n",
         {State::New, State::New, State::New},
         {typedInEuro("12/03/24", "PAGAMENTO CARTA ESSELUNGA MI", "-25"),
          typedInEuro("13/03/24", "BONIFICO DA BIANCHI LUCA", "100"),
          typedInEuro("14/03/24", "PRELIEVO ATM", "-30")}},
        {"N26",
         "n26.csv",
         "\"Booking Date\",\"Value Date\",\"Partner Name\",\"Partner Iban\",\"Type\","
         "\"Payment Reference\",\"Account Name\",\"Amount (EUR)\",\"Original Amount\","
         "\"Original Currency\",\"Exchange Rate\"\n"
         "\"2024-03-15\",\"2024-03-15\",\"Esselunga\",\"\",\"Presentment\",\"\","
         "\"Conto principale\",\"-12.5\",\"-12.5\",\"EUR\",\"1.0\"\n"
         "\"2024-03-16\",\"2024-03-16\",\"ACME SPA\",\"IT60X0542811101000000123456\","
         "\"Income\",\"Stipendio marzo\",\"Conto principale\",\"1500.0\",\"\",\"\",\"\"\n",
         {State::New, State::New},
         {typedInEuro("15/03/24", "ESSELUNGA", "-12.50"),
          typedInEuro("16/03/24", "ACME SPA STIPENDIO MARZO", "1500")}},
        {"Revolut",
         "revolut.csv",
         "Type,Product,Started Date,Completed Date,Description,Amount,Fee,Currency,State,Balance\n"
         "CARD_PAYMENT,Current,2024-03-15 10:12:01,2024-03-16 09:00:00,Esselunga,-12.50,0.00,EUR,"
         "COMPLETED,987.50\n"
         "CARD_PAYMENT,Current,2024-03-17 12:00:00,,Amazon,-20.00,0.00,EUR,PENDING,\n"
         "TRANSFER,Current,2024-03-17 13:00:00,2024-03-17 13:00:02,To MARIO ROSSI,-50.00,0.50,"
         "EUR,COMPLETED,937.00\n"
         "CARD_PAYMENT,Current,2024-03-18 13:00:00,2024-03-19 08:00:00,Netflix,-12.99,0.00,EUR,"
         "REVERTED,\n",
         {State::New, State::NotBooked, State::New, State::NotBooked},
         {typedInEuro("16/03/24", "ESSELUNGA", "-12.50"),
          typedInEuro("17/03/24", "TO MARIO ROSSI", "-50.50")}},
        {"Revolut",
         "revolut-it.csv",
         "Tipo,Prodotto,Data di inizio,Data di completamento,Descrizione,Importo,Costo,Valuta,"
         "State,Saldo\n"
         "Pagamento con carta,Attuale,2024-03-15 10:12:01,2024-03-15 18:00:00,Caff\xC3\xA8 "
         "Centrale,-2.50,0.00,EUR,COMPLETED,997.50\n"
         "Trasferimento,Attuale,2024-03-16 10:00:00,2024-03-16 10:00:05,A Rossi,-5.00,0.20,EUR,"
         "COMPLETED,992.30\n"
         "Pagamento con carta,Attuale,2024-03-17 10:00:00,,Amazon,-5.00,0.00,EUR,PENDING,\n",
         {State::New, State::New, State::NotBooked},
         {typedInEuro("15/03/24", QStringLiteral("CAFFÈ CENTRALE"), "-2.50"),
          typedInEuro("16/03/24", "A ROSSI", "-5.20")}},
        {"Intesa Sanpaolo",
         "intesa.xlsx",
         intesaListaMovimenti(),
         {State::New, State::New},
         {typedInEuro("15/03/24", "PAGAMENTO POS ESSELUNGA MILA", "-12.50"),
          typedInEuro("16/03/24", "ACCREDITO STIPENDIO ACME SPA", "1500")}},
        {"Intesa Sanpaolo",
         "intesa-operazioni.xlsx",
         intesaListaOperazione(),
         {State::New, State::NotBooked, State::New},
         {typedInEuro("15/03/24", "PAGAMENTO CARTA ESSELUNGA MI", "-12.50"),
          typedInEuro("18/03/24", "BONIFICO IN ENTRATA DA BIANC", "250")}},
        {"Fineco",
         "fineco.xlsx",
         fineco(),
         {State::New, State::New, State::New, State::NotBooked},
         {typedInEuro("15/03/24", "PAGAMENTO VISA DEBIT ESSELUN", "-12.50"),
          typedInEuro("16/03/24", "BONIFICO SEPA DA ACME SPA", "1500"),
          typedInEuro("17/03/24", "PRELIEVO BANCOMAT", "-30")}},
    };
}

// Every bank's own file goes in as the same movements typed by hand would, once.
TEST(StatementImport, EachBanksFileGoesInAsItsMovementsTyped) {
    for (const BankCase& c : bankCases()) {
        SCOPED_TRACE(c.file.toStdString());
        expectImportedOnce(c.file, c.bytes, QString::fromLatin1(c.layout), c.states, c.movements);
    }
}

// The register holds Windows-1252 capitals, whatever the statement's encoding.
TEST(StatementImport, TheSameStatementInEveryEncodingGivesTheSameRegister) {
    // The accented letters all exist in Latin-1 and Windows-1252, in small and in capital form, so
    // each encoding below can carry the text without loss.
    const QString text =
        QStringLiteral("Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
                       "15/03/2024;15/03/2024;Caffè Più Buono;-3,50\r\n"
                       "16/03/2024;16/03/2024;àéì òù;1.000,00\r\n");
    // QStringEncoder writes no byte order mark by default, so the mark is put in front by hand.
    // The marks hold no zero byte and can be C strings; the encoded text is full of them and keeps
    // its length by being a QByteArray.
    const auto utf16 = [&](QStringConverter::Encoding encoding, const char* mark) {
        QStringEncoder encoder(encoding);
        return QByteArray(mark) + QByteArray(encoder.encode(text));
    };
    // The last case splits each accented letter into a base letter and a combining mark. A reader
    // that left them apart could not reach the single byte È has in the register.
    const std::pair<const char*, QByteArray> encodings[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()},
        {"Windows-1252", text.toLatin1()}, // these letters are the same bytes in both
        {"UTF-16 LE with BOM", utf16(QStringConverter::Utf16LE, "\xFF\xFE")},
        {"UTF-16 BE with BOM", utf16(QStringConverter::Utf16BE, "\xFE\xFF")},
        {"UTF-8, the accents as combining marks",
         text.normalized(QString::NormalizationForm_D).toUtf8()},
    };
    const QByteArray expected =
        smallRegisterWith({typedInEuro("15/03/24", QStringLiteral("CAFFÈ PIÙ BUONO"), "-3.50"),
                           typedInEuro("16/03/24", QStringLiteral("ÀÉÌ ÒÙ"), "1000")});
    // Looks at the expected bytes themselves first: È must be C8 and Ù must be D9. Otherwise a
    // helper that encoded the letters wrongly could agree with an import making the same mistake.
    ASSERT_TRUE(expected.contains("CAFF\xC8 PI\xD9 BUONO") &&
                expected.contains("\xC0\xC9\xCC \xD2\xD9"));

    // Holds the rows planned from the first encoding, plain UTF-8, which the other five are then
    // measured against.
    std::optional<QList<PlannedRow>> first;
    for (const auto& [encoding, bytes] : encodings) {
        SCOPED_TRACE(encoding);
        TempDir dir;
        dir.write(bankFile, smallRegister());
        dir.write(QStringLiteral("estratto.csv"), bytes);
        const ImportPreview preview = previewImport(QStringLiteral("estratto.csv"), bankFile);
        EXPECT_EQ(preview.failure, QString());
        if (!first)
            first = preview.plan.rows;
        EXPECT_EQ(preview.plan.rows, *first); // their records, the movements they become
        FakeClock clock;
        EXPECT_EQ(writeImport(clock, bankFile, preview, {}).imported, 2);
        EXPECT_EQ(fileBytes(bankFile), expected);
    }
}

// Bytes this process has read from files so far, as Linux counts them.
qint64 bytesRead() {
    // The rchar counter grows with the bytes that read calls return, even when they come from the
    // page cache, so a file just written by the test counts as well. It covers the whole process
    // and never goes back, so callers take the difference of two readings.
    QFile io(QStringLiteral("/proc/self/io"));
    // Files under /proc report a size of zero, so the text is read to its end instead of by size.
    // The count starts after the six characters of \"rchar:\".
    if (io.open(QIODevice::ReadOnly))
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.sliced(6).trimmed().toLongLong();
    // Reached when the file can't be opened as well as when the line isn't there. The failure is
    // recorded without stopping the test, and the 0 merely gives the caller a number.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// What is no statement is said, and the register is left as it was. (A photo and a missing
// file are said by the command line's tests.)
TEST(StatementImport, WhatIsNoStatementIsSaidAndTheRegisterIsLeftAsItWas) {
    TempDir dir;
    dir.write(bankFile, smallRegister());
    dir.write(QStringLiteral("vuoto.csv"), {});
    dir.write(QStringLiteral("lettera.txt"), "Caro Mario,\r\narrivo sabato.\r\n");
    dir.write(QStringLiteral("telefoni.txt"),
              "ROSSI MARIO;02 1234567\r\nBIANCHI LUCA;06 7654321\r\n");
    {
        QFile large(dir.path() + QStringLiteral("/grande.csv"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_EQ(::ftruncate(large.handle(), maxStatementBytes + 1), 0); // sparse: no blocks
    }
    struct Case {
        QString file;
        QString failure;
    };
    const Case cases[] = {
        {bankFile,
         "Il file conto.dat non e' un estratto conto (CSV, TSV, XLSX, CAMT, OFX o MT940) !"},
        {"vuoto.csv", "Il file vuoto.csv e' vuoto, non e' un estratto conto !"},
        {"grande.csv", "Il file grande.csv e' troppo grande per un estratto conto !"},
        {"lettera.txt",
         "Il file lettera.txt non e' un estratto conto (CSV, TSV, XLSX, CAMT, OFX o MT940) !"},
        {"telefoni.txt", noStatementText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const qint64 read = bytesRead();
        const ImportPreview preview = previewImport(c.file, bankFile);
        // A file too large is refused by its size, not read.
        EXPECT_LT(bytesRead() - read, 1024 * 1024);
        EXPECT_EQ(preview.failure, c.failure);
        EXPECT_TRUE(preview.statement.rows.isEmpty());
        EXPECT_TRUE(preview.plan.rows.isEmpty());
    }
    EXPECT_EQ(fileBytes(bankFile), smallRegister());
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
}

// What goes in is decided again under the lock, on the register as it is then, with the
// user's choices of the preview.
TEST(StatementImport, TheRowsAreDecidedAgainUnderTheLock) {
    TempDir dir;
    const Movement byHand = typedInEuro("12/03/24", "MERCATO", "-20"); // with the value date
    dir.write(bankFile, smallRegisterWith({byHand}));
    dir.write(QStringLiteral("estratto.csv"),
              "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
              "10/03/2024;10/03/2024;FARMACIA;-7,00\r\n"
              "14/03/2024;12/03/2024;MERCATO RIONALE;-20,00\r\n"
              "15/03/2024;15/03/2024;RISTORANTE;-42,00\r\n"
              "16/03/2024;16/03/2024;LIBRERIA;-18,50\r\n"
              "17/03/2024;17/03/2024;CINEMA;-9,00\r\n");
    // The plan is made while the register holds just the market between its two movements. That
    // one has the amount of the second row and its value date, 12 March, but not its booking date
    // or full description, so the row is MaybePresent and not Present.
    const ImportPreview preview = previewImport(QStringLiteral("estratto.csv"), bankFile);
    ASSERT_EQ(preview.failure, QString());
    EXPECT_EQ(statesOf(preview.plan),
              (QList<State>{State::New, State::MaybePresent, State::New, State::New, State::New}));

    // Another window saves the restaurant's bill while the preview is shown.
    FakeClock clock;
    // Same day and amount as the statement's RISTORANTE row but another description. The preview
    // has already called that row New, so filing it on the strength of the old plan would enter
    // the bill twice.
    const Movement savedMeanwhile = typedInEuro("15/03/24", "CENA DA MARIO", "-42");
    ASSERT_EQ(insertMovement(clock, bankFile, recordOf(savedMeanwhile)).failure, QString());

    // The user ticks the market, maybe present, and unticks the bookshop, new.
    const ImportWrite written =
        writeImport(clock, bankFile, preview, {false, true, false, true, false});
    // The choices passed above are changes to what the plan proposes, not ticks: true turns a row
    // round, false leaves it to the plan. The same true therefore brings the market in and keeps
    // the bookshop out.
    EXPECT_EQ(written.outcome.failure, QString());
    // Of the five rows, the pharmacy and the cinema go in as New and the market by choice. The
    // restaurant has no choice of its own and now meets the bill saved meanwhile, so it stays out,
    // and the bookshop was turned down: three in all.
    EXPECT_EQ(written.imported, 3);
    // The helper files movements in the order given, so they are listed by day here: 10, 12, 14,
    // 15 and 17 March. The bill keeps the description it was saved with.
    EXPECT_EQ(fileBytes(bankFile),
              smallRegisterWith({typedInEuro("10/03/24", "FARMACIA", "-7"), byHand,
                                 typedInEuro("14/03/24", "MERCATO RIONALE", "-20"), savedMeanwhile,
                                 typedInEuro("17/03/24", "CINEMA", "-9")}));
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
}

} // namespace
} // namespace zorb::test
