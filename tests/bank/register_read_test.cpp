#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "bank/register_read.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>

#include <cstring>

#include <unistd.h>

namespace zorb::test {
namespace {

const QString dashes(80, QLatin1Char('-'));
const QString equals(80, QLatin1Char('='));

// The texts are taken as UTF-8, whereas causale() below takes Latin-1 and pads as the grid does.
QStringList cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

// The grid shows the text at the full 28 characters of its field, so the expected text needs the
// trailing blanks.
QString causale(const char* text) {
    return QString::fromLatin1(text).leftJustified(28);
}

using RegisterReadTest = RegisterTest;

TEST_F(RegisterReadTest, LayoutTitleRowAndMovementRows) {
    readMovements({{"01/12/26", "stipendio", "100000"}, {"22/12/26", "affitto", "-30000"}});
    const Grid& grid = *window->Grid1;
    EXPECT_EQ(row(0), cells({"Num", "Giorno", "Data", "Causale", "Movimento", "Saldo Scalare"}));
    const int widths[] = {500, 890, 800, 3190, 1200, 1200};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.colWidth(c), widths[c]);
    EXPECT_EQ(row(1), cells({"", "22/12/26", "Ore 15:07", "Elaborazione file conto", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"", "", "", "   ====== Mese di Dicembre 2026 =====", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"1", "Martedi'", "01/12/26", causale("STIPENDIO"), "100.000",
                                   "100.000"}));
    EXPECT_EQ(row(4),
              (QStringList{"2", "Martedi'", "22/12/26", causale("AFFITTO"), "-30.000", "70.000"}));
    // Five rows are in use here; the grid does not go below 20.
    EXPECT_EQ(grid.rows(), 20);
    EXPECT_EQ(window->state.lastListCommand, 1);
    EXPECT_TRUE(window->Text6->isHidden());
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(RegisterReadTest, MonthSeparatorsOnAndOff) {
    const std::vector<Movement> movements = {
        {"05/01/26", "A", "1"}, {"15/01/26", "B", "2"}, {"31/01/26", "C", "3"},
        {"01/02/26", "D", "4"}, {"28/02/26", "E", "5"},
    };
    readMovements(movements);
    // The balance column is the running sum 1, 3, 6, 10, 15; the separators take a row but leave
    // both the numbering and the sum alone.
    const QStringList expected[] = {
        {"", "", "", "   ====== Mese di Gennaio 2026 =====", "", ""},
        {"1", "Lunedi'", "05/01/26", causale("A"), "1", "1"},
        {"2", "Giovedi'", "15/01/26", causale("B"), "2", "3"},
        {"3", "Sabato", "31/01/26", causale("C"), "3", "6"},
        {"", "", "", "   ====== Mese di Febbraio 2026 =====", "", ""},
        {"4", "Domenica", "01/02/26", causale("D"), "4", "10"},
        {"5", "Sabato", "28/02/26", causale("E"), "5", "15"},
    };
    for (int r = 2; r <= 8; ++r)
        EXPECT_EQ(row(r), expected[r - 2]) << "row " << r;
    EXPECT_EQ(row(9), QStringList(6));

    window->Command13->click();
    EXPECT_EQ(window->Command13->text(), QStringLiteral("m"));
    clickRead();
    // Without separators movement n is in row n + 1, as many later tests assume.
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(cell(r, 0), QString::number(r - 1));
    EXPECT_EQ(row(7), QStringList(6));
}

// The separator depends on a change of the month's number alone. January 2026 directly after
// January 2025 is no change, so both movements stand under the heading of 2025.
TEST_F(RegisterReadTest, SameMonthOfAnotherYearSharesTheSeparator) {
    readMovements({{"05/01/25", "A", "1"}, {"05/01/26", "B", "2"}});
    EXPECT_EQ(cell(2, 3), QStringLiteral("   ====== Mese di Gennaio 2025 ====="));
    EXPECT_EQ(cell(3, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(4, 0), QStringLiteral("2"));
}

TEST_F(RegisterReadTest, TotalsBlockKeepsItsRowsAndTheGridGrows) {
    window->Command13->click(); // separators off
    window->Command14->click(); // totals on
    EXPECT_EQ(window->Command14->text(), QStringLiteral("B"));

    // Thirteen movements fill rows 2 to 14 and the five rows of totals end at row 19, which is
    // just what 20 rows hold. Seven amounts of 100.000 and six of -30.000 give 700.000 - 180.000 =
    // 520.000.
    readMovements(dailyMovements(13));
    EXPECT_EQ(window->Grid1->rows(), 20);
    EXPECT_EQ(cell(14, 0), QStringLiteral("13"));
    EXPECT_EQ(row(15), QStringList(6, dashes));
    EXPECT_EQ(row(16), (QStringList{"", "", "", "TOTALE ENTRATE", "700.000", ""}));
    EXPECT_EQ(row(17), (QStringList{"", "", "", "TOTALE USCITE", "-180.000", ""}));
    EXPECT_EQ(row(18), (QStringList{"", "", "", "SALDO", "520.000", ""}));
    EXPECT_EQ(row(19), QStringList(6, equals));

    // One movement more pushes the block down a row, and the grid grows to 21. The new sum is
    // 700.000 - 210.000 = 490.000.
    readMovements(dailyMovements(14));
    EXPECT_EQ(window->Grid1->rows(), 21);
    EXPECT_EQ(row(16), QStringList(6, dashes));
    EXPECT_EQ(cell(19, 4), QStringLiteral("490.000"));
    EXPECT_EQ(row(20), QStringList(6, equals));
    // With 19 rows in view, 21 - 19 = 2.
    EXPECT_EQ(window->Grid1->topRow(), 2); // the last rows, with the totals, in view
}

TEST_F(RegisterReadTest, EuroShowsStoredLireDividedByTheRate) {
    window->state.euroMode = 1;
    window->Command14->click(); // totals on
    readMovements({{"01/12/26", "A", "100000"}, {"02/12/26", "B", "-30000"}});
    EXPECT_EQ(cell(3, 4), QStringLiteral("51,65"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("51,65"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("-15,49"));
    // The balance is summed in lire and converted afterwards: 70000 / 1936,27 = 36,15. Adding the
    // rounded cells would give 51,65 - 15,49 = 36,16.
    EXPECT_EQ(cell(4, 5), QStringLiteral("36,15"));

    // 775 lire are 0,40 euro. An amount below one shows how each cell writes the leading zero: the
    // SALDO cell is expected without it, the others with it.
    readMovements({{"01/12/26", "A", "775"}});
    EXPECT_EQ(cell(3, 5), QStringLiteral("0,40"));
    EXPECT_EQ(cell(5, 3), QStringLiteral("TOTALE ENTRATE"));
    EXPECT_EQ(cell(5, 4), QStringLiteral("0,40"));
    EXPECT_EQ(cell(7, 3), QStringLiteral("SALDO"));
    EXPECT_EQ(cell(7, 4), QStringLiteral(",40"));
}

TEST_F(RegisterReadTest, PlainReadFromADateKeepsTheTrueBalance) {
    window->Command13->click(); // separators off
    window->Command14->click(); // totals on
    window->Text3->setText(QStringLiteral("03/01/26"));
    readMovements(dailyMovements(4)); // 01/01 +100000, 02/01 -30000, 03/01 +100000, 04/01 -30000
    EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file conto dal 03/01/26"));
    EXPECT_EQ(row(2).mid(0, 3), cells({"3", "Sabato", "03/01/26"}));
    // The hidden movements count: 100.000 - 30.000 + 100.000 = 170.000. The first row shown also
    // keeps its number 3 from the file.
    EXPECT_EQ(cell(2, 5), QStringLiteral("170.000"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("140.000"));
    EXPECT_EQ(cell(5, 4), QStringLiteral("200.000")); // totals of the whole file
    EXPECT_EQ(cell(6, 4), QStringLiteral("-60.000"));
    EXPECT_EQ(cell(7, 4), QStringLiteral("140.000"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Per leggere tutto prima x su data !")});
}

TEST_F(RegisterReadTest, AfterASaveTheNextReadShowsAllDatesOnceWithoutTheHint) {
    window->Text3->setText(QStringLiteral("03/01/26"));
    // The flag makes one read ignore the date box, though the date stays in it. That read clears
    // the flag, so the second one starts from 03/01/26 again and gives the hint.
    window->state.readAllOnce = 1;
    readMovements(dailyMovements(4));
    EXPECT_EQ(cell(3, 2), QStringLiteral("01/01/26"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->state.readAllOnce, 0);
    clickRead();
    EXPECT_EQ(cell(3, 2), QStringLiteral("03/01/26"));
    EXPECT_EQ(messages.size(), 1);
}

// The file writes the year 26 as C6, and a C sorts after any digit, so C6 comes after 99 where 26
// would come before it. The old movement is hidden by the date but still counts: 1 + 2 = 3.
TEST_F(RegisterReadTest, MovementsOf2026SortAfterThoseOf1999) {
    window->Command13->click();
    window->Text3->setText(QStringLiteral("01/01/26"));
    readMovements({{"31/12/99", "VECCHIO", "1"}, {"05/03/26", "NUOVO", "2"}});
    EXPECT_EQ(cell(2, 3), causale("NUOVO"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Giovedi'"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("3"));
    EXPECT_TRUE(cell(3, 0).isEmpty());
}

TEST_F(RegisterReadTest, LongFilesReadWithoutADateSayToWait) {
    QStringList seen;
    // The notice is gone again by the end of the read, so it has to be caught while events run in
    // the middle of it.
    clock.onEventsRun = [&] {
        if (!window->Text6->isHidden() && window->Text6->text().startsWith("Attendi"))
            seen.append(window->Text6->text());
    };
    readMovements(dailyMovements(1001));
    EXPECT_TRUE(seen.contains(QStringLiteral("Attendi,  1001 Records !")))
        << seen.join('|').toStdString();
    EXPECT_TRUE(window->Text6->isHidden());

    // The list is emptied before each further read; otherwise the notice of the first would still
    // be in it.
    seen.clear();
    window->Text3->setText(QStringLiteral("01/01/26"));
    clickRead();
    EXPECT_TRUE(seen.isEmpty());
    seen.clear();
    window->Text3->clear();
    readMovements(dailyMovements(999));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(RegisterReadTest, HeaderOnlyFileSaysItHoldsNoData) {
    // The grid is filled first, so that the empty rows below show that the old movements were
    // cleared.
    readMovements(dailyMovements(3));
    dialogs.expectBox();
    readFile(newBankHeader(), QStringLiteral("vuoto"));
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0].title, window->state.appTitle);
    EXPECT_EQ(dialogs.transcript[0].text,
              QStringLiteral("Il file vuoto non contiene dati, inseriscili e Salva ! "));
    for (int r = 1; r < window->Grid1->rows(); ++r)
        EXPECT_EQ(row(r), QStringList(6)) << r;
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
}

TEST_F(RegisterReadTest, AnEmptyFileHoldsNoData) {
    dialogs.expectBox();
    readFile(QByteArray(), QStringLiteral("nuovo"));
    EXPECT_EQ(dialogs.transcript.at(0).text,
              QStringLiteral("Il file nuovo non contiene dati, inseriscili e Salva ! "));
}

TEST_F(RegisterReadTest, NotABankFileIsRefusedAndTheGridKept) {
    readMovements(dailyMovements(3));
    const QStringList before = row(3);
    // Both contents are longer than a record, so it is not their length that gets them refused.
    for (const QByteArray& bytes :
         {QByteArray("telefono 02 1234567\r\n").repeated(5), QByteArray(60, '\0')}) {
        dialogs.expectBox();
        readFile(bytes, QStringLiteral("note.txt"));
        EXPECT_EQ(dialogs.transcript.back().text,
                  QStringLiteral("   ATTENZIONE il FILE note.txt NON e' UN FILE CC BANCA !"));
        // Row 3 is the first movement, below the title and the separator. A refused file leaves it
        // in place, unlike a register without movements, which clears the grid.
        EXPECT_EQ(row(3), before);
    }
    EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), QByteArray(60, '\0'));
}

TEST_F(RegisterReadTest, FilesThatCannotBeReadAreSaidSo) {
    window->state.bankFileName.clear();
    clickRead();
    // The messages pile up through the test, so the index tells which attempt each belongs to.
    // value() gives an empty string when one is missing, and the check fails without a crash.
    EXPECT_EQ(messages.value(0), QStringLiteral("NON hai scelto il file !"));

    QDir(dir.path()).mkdir(QStringLiteral("cartella"));
    window->state.bankFileName = QStringLiteral("cartella");
    clickRead();
    EXPECT_EQ(messages.value(1), QStringLiteral("Il file cartella non si puo' leggere !"));

    window->state.bankFileName = QStringLiteral("manca/conto");
    clickRead();
    EXPECT_EQ(messages.value(2), QStringLiteral("La cartella del file manca/conto non esiste !"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("manca")));
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(RegisterReadTest, AFileWithoutReadPermissionIsSaidSo) {
    // Permission bits do not stop root, so under that user the read would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    dir.write(QStringLiteral("conto"), bankFileOf(dailyMovements(2)));
    QFile::setPermissions(QStringLiteral("conto"), QFile::WriteOwner);
    window->state.bankFileName = QStringLiteral("conto");
    clickRead();
    EXPECT_EQ(messages.value(0), QStringLiteral("Il file conto non si puo' leggere !"));
}

TEST_F(RegisterReadTest, DamagedFilesShowWhatCanBeShown) {
    window->Command13->click(); // separators off
    // A cut last record: the whole ones are shown and the user is told.
    readFile(bankFileOf(dailyMovements(3)) + "C6010");
    EXPECT_EQ(cell(4, 0), QStringLiteral("3"));
    EXPECT_TRUE(cell(5, 0).isEmpty());
    EXPECT_EQ(messages.value(0),
              QStringLiteral("Il file conto finisce con un record incompleto, non mostrato !"));

    // Letters and control bytes where digits belong.
    QByteArray odd = newBankHeader();
    // A record is 6 bytes of date, 28 of text, 10 of amount and a line end, 45 in all. The amount
    // is read up to the first character that is not a digit, so "12abc" gives 12.
    odd += "C6XX01" + QByteArray(28, 'Z') + "12abc     \n";
    // The literal is split because \xff would otherwise take the 9s that follow as more hex
    // digits. The length of 6 is needed because the first byte is a NUL.
    odd += QByteArray("\0\x01\xff"
                      "999",
                      6) +
           QByteArray(28, '\0') + QByteArray(10, '\xff') + '\n';
    readFile(odd);
    EXPECT_EQ(cell(2, 2), QStringLiteral("01/XX/26"));
    EXPECT_TRUE(cell(2, 1).isEmpty()); // no such day
    EXPECT_EQ(cell(2, 4), QStringLiteral("12"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("0"));
    // An amount without digits counts as 0, so the balance stays at 12.
    EXPECT_EQ(cell(3, 5), QStringLiteral("12"));
}

// Every 45 bytes are listed as a movement, and the user is told where that stops being true.
TEST_F(RegisterReadTest, MisplacedRecordsAreListedAndSaidSo) {
    window->Command13->click(); // separators off
    for (const MisplacedRecords& c : misplacedRecordFiles()) {
        SCOPED_TRACE(c.what);
        messages.clear();
        redMessages.clear();
        readFile(c.file);
        // The header takes one of the records, and the rest are listed as movements whether or not
        // their bytes are in place.
        const qint64 movements = recordCount(c.file.size()) - 1;
        EXPECT_EQ(cell(int(movements) + 1, 0), QString::number(movements));
        EXPECT_EQ(messages, QStringList{"Il file conto ha " + c.badRecord +
                                        ", da li' in poi i dati possono essere sbagliati !"});
        // As many red messages as messages: the warning is a red one.
        EXPECT_EQ(redMessages.size(), messages.size());
    }
    // Those before the first one out of place are shown as they are (the last file read).
    EXPECT_EQ(row(12).mid(0, 4),
              (QStringList{"11", "Domenica", "11/01/26", causale("MOVIMENTO 11")}));

    // Misplaced records and a cut end: the first is said, as it comes first.
    messages.clear();
    QByteArray both = bankFileOf(dailyMovements(5));
    // Bytes 90 to 134 hold movement 2, after the header and movement 1. This overwrites its last
    // byte, the line end, without moving anything.
    both[3 * recordLength - 1] = ' ';
    readFile(both + "C6010");
    EXPECT_EQ(messages, QStringList{"Il file conto ha un record non valido (n. 2), da li' in "
                                    "poi i dati possono essere sbagliati !"});
}

TEST_F(RegisterReadTest, RandomBytesNeverCrashTheRead) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    for (int i = 0; i < 20; ++i) {
        QByteArray bytes(int(random.bounded(50, 4000)), '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        const bool withSignature = i % 2 == 0;
        if (withSignature) {
            // These four characters at offset 6 are what makes the program take the file for a
            // register. The other files get the refusal box, which has to be expected beforehand.
            bytes.replace(6, 4, "I0GO");
        } else {
            dialogs.expectBox();
        }
        readFile(bytes);
        if (withSignature) {
            EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file conto"));
        }
    }
}

TEST_F(RegisterReadTest, ASearchSumsOnlyWhatItShows) {
    window->Command13->click(); // separators off
    const std::vector<Movement> movements = {
        {"01/01/26", "BMT UNO", "100"},
        {"02/01/26", "ALTRO", "-40"},
        {"03/01/26", "BMT DUE", "-30"},
    };
    dir.write(QStringLiteral("conto"), bankFileOf(movements));
    window->state.bankFileName = QStringLiteral("conto");
    // The search is set up in the state directly and run without the button, so the boxes and
    // their checks play no part.
    window->state.searchMode = 1;
    window->state.searchText = QStringLiteral("BMT");
    readRegister(*window);
    EXPECT_EQ(cell(1, 3), QStringLiteral("Ricerca BMT su conto"));
    EXPECT_EQ(row(2).mid(3), (QStringList{causale("BMT UNO"), "100", "100"}));
    // The movement of -40 in between is left out of the sum: 100 - 30 = 70.
    EXPECT_EQ(row(3).mid(3), (QStringList{causale("BMT DUE"), "-30", "70"}));
    EXPECT_TRUE(window->state.searchText.isEmpty());
    EXPECT_EQ(window->state.matchFound, 1);

    // From a date with no text: the sums of that period alone.
    window->Text3->setText(QStringLiteral("02/01/26"));
    readRegister(*window);
    EXPECT_EQ(cell(2, 5), QStringLiteral("-40"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("-70"));

    // Neither text nor date: every movement shown, nothing summed.
    window->Text3->clear();
    readRegister(*window);
    EXPECT_EQ(cell(4, 4), QStringLiteral("-30"));
    EXPECT_EQ(cell(4, 5), QStringLiteral("0"));
}

TEST_F(RegisterReadTest, MoreRecordsThanTheHeaderCanCountAreAllShown) {
    window->Command13->click(); // separators off
    readMovements(dailyMovements(100'000, QDate(1940, 1, 1)));
    // The five rows for the totals are kept at the end even with the totals off, so the last
    // movement is in row rows - 1 - 5.
    const int last = window->Grid1->rows() - 6;
    EXPECT_EQ(cell(last, 0), QStringLiteral("100000"));
    EXPECT_EQ(cell(last, 2), QDate(1940, 1, 1).addDays(99'999).toString("dd/MM/yy"));
    EXPECT_EQ(cell(last, 5), QStringLiteral("3.500.000.000"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// The largest file that is read at all: every record is listed and the end is said cut.
TEST_F(RegisterReadTest, ARegisterOfTheLargestLegalSizeIsReadWhole) {
    const QByteArray record = recordOf({"01/01/26", "spesa", "-1"});
    QByteArray bytes(maxReadBytes, ' ');
    std::memcpy(bytes.data(), newBankHeader().constData(), recordLength);
    const qint64 records = maxReadBytes / recordLength;
    for (qint64 n = 1; n < records; ++n)
        std::memcpy(bytes.data() + n * recordLength, record.constData(), recordLength);
    readFile(bytes);
    bytes.clear();
    const QString movements = QString::number(records - 1);
    // One month heading, the movements, then five empty rows.
    const int last = window->Grid1->rows() - 6;
    EXPECT_EQ(last, records + 1);
    EXPECT_EQ(cell(last, 0), movements);
    EXPECT_EQ(cell(last, 5), QLocale(QLocale::Italian).toString(-(records - 1)));
    EXPECT_EQ(messages,
              QStringList{"Il file conto finisce con un record incompleto, non mostrato !"});
}

// The grid shows the bytes that were read: another program changing the file meanwhile
// changes nothing of what it shows, until the file is read again.
TEST_F(RegisterReadTest, TheGridShowsTheBytesReadWhateverTheFileBecomes) {
    readMovements(dailyMovements(300));
    const int r = rowOfMovement(199);
    const QStringList before = row(r);
    ASSERT_EQ(before.value(3), causale("MOVIMENTO 199"));
    for (const QByteArray& other : {newBankHeader(), QByteArray(), QByteArray(4000, 'x')}) {
        dir.write(QStringLiteral("conto"), other);
        EXPECT_EQ(row(r), before);
        EXPECT_EQ(window->Grid1->shownText(r, 3), before.value(3));
    }
}

TEST_F(RegisterReadTest, AReadAskedForDuringAReadRunsAfterIt) {
    dir.write(QStringLiteral("altro"), bankFileOf({{"01/06/26", "ALTRO", "5"}}));
    int pauses = 0;
    clock.onEventsRun = [&] {
        // The counter lets only the first pause ask for another read; the second read has pauses
        // too and would ask again.
        if (++pauses == 1) { // the first read's pause before its loop
            window->state.bankFileName = QStringLiteral("altro");
            clickRead();
            // The click returns with the title of the first file still in place: the second read
            // waits for the first to finish.
            EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file conto"));
        }
    };
    readMovements(dailyMovements(3));
    EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file altro"));
    EXPECT_EQ(cell(3, 3), causale("ALTRO"));
    // The first file had three movements and the second has one, so an empty row 4 shows that
    // nothing of the first is left.
    EXPECT_TRUE(cell(4, 0).isEmpty());
}

using OpenBankFileTest = RegisterTest;

TEST_F(OpenBankFileTest, AMissingFileIsOfferedForCreation) {
    window->state.searchMode = 1;
    window->state.bankFileName = QStringLiteral("nuovo");
    dialogs.expectQuestion(false);
    openBankFile(*window);
    EXPECT_EQ(dialogs.transcript.at(0).text,
              QStringLiteral("Vuoi Creare il NUOVO file CC BANCA  nuovo  ?"));
    EXPECT_EQ(dialogs.transcript.at(0).title, window->state.appTitle);
    EXPECT_FALSE(QFile::exists(QStringLiteral("nuovo")));
    // Opening a file ends a search in progress, even when the offer to create it is declined.
    EXPECT_EQ(window->state.searchMode, 0);

    dialogs.expectQuestion(true);
    // After the yes the new file is read at once, and as it holds only a header the box about
    // missing data follows.
    dialogs.expectBox();
    openBankFile(*window);
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo")), newBankHeader());
    // Entries 0 and 1 are the two questions, so the box is entry 2.
    EXPECT_EQ(dialogs.transcript.at(2).text,
              QStringLiteral("Il file nuovo non contiene dati, inseriscili e Salva ! "));
}

TEST_F(OpenBankFileTest, AnEmptyFileIsOfferedTooAndAFullOneIsRead) {
    dir.write(QStringLiteral("vuoto"), {});
    window->state.bankFileName = QStringLiteral("vuoto");
    dialogs.expectQuestion(true);
    dialogs.expectBox();
    openBankFile(*window);
    EXPECT_EQ(fileBytes(QStringLiteral("vuoto")), newBankHeader());

    dir.write(QStringLiteral("conto"), bankFileOf(dailyMovements(2)));
    window->state.bankFileName = QStringLiteral("conto");
    openBankFile(*window);
    EXPECT_EQ(cell(3, 0), QStringLiteral("1"));
    // Still the question and the box of the empty file: a register with movements is read without
    // asking.
    EXPECT_EQ(dialogs.transcript.size(), 2u);
}

TEST_F(OpenBankFileTest, AFolderIsNeverReplaced) {
    QDir(dir.path()).mkdir(QStringLiteral("cartella"));
    window->state.bankFileName = QStringLiteral("cartella");
    // No question is queued: a folder is not offered for creation as a missing or empty file is,
    // but reported as unreadable.
    openBankFile(*window);
    EXPECT_TRUE(QFileInfo(QStringLiteral("cartella")).isDir());
    EXPECT_EQ(messages.value(0), QStringLiteral("Il file cartella non si puo' leggere !"));
}

} // namespace
} // namespace zorb::test
