#include "text/notebook_fixture.h"

#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace zorb::test {
namespace {

using Rows = QList<QStringList>;

// Unlike the edit tests, these start with no notebook written, so each must write or name its own
// before listing.
class TextListingTest : public NotebookTest {};

TEST_F(TextListingTest, AnEmptyNotebookShowsItsTitleAndFindsNothing) {
    useNotebook("");
    clickRead();
    EXPECT_EQ(title(), QStringLiteral("Lettura del file note.txt:"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Testi - Ricerca ed inserimento numeri di telefono, "
                                         "indirizzi, vocabolari, frasi e CAP"));
    EXPECT_EQ(listed(), Rows{});
    EXPECT_EQ(window->Grid1->rows(), 20);
    // The two blanks surround the place of the search text, which is empty for a whole reading.
    EXPECT_EQ(messages, QStringList{"Stringa  NON trovata"});
    EXPECT_TRUE(window->Text6->isHidden());
}

TEST_F(TextListingTest, TheWholeListingSkipsEmptyLinesButCountsThem) {
    useNotebook("a\r\n\r\nb\r\n");
    clickRead();
    // The empty second line gets no row, yet "b" keeps number 3, its true place in the file. The
    // edit commands find a line by that number.
    EXPECT_EQ(listed(), (Rows{{" 1", "a"}, {" 3", "b"}}));
    EXPECT_EQ(window->state.searchText, QString());
    EXPECT_EQ(window->state.lastListCommand, 1);
    EXPECT_EQ(messages, QStringList{});
}

TEST_F(TextListingTest, ASearchIgnoresLetterCaseAndTakesTheTextAsTyped) {
    useNotebook("Rossi Mario 06 123\r\nBianchi\r\nROSSINI Ugo\r\nrossa\r\n il rosso\r\n");
    search(QStringLiteral("ros"));
    EXPECT_EQ(title(),
              QStringLiteral("Risultato della ricerca della stringa 'ros' nel File note.txt:"));
    // The numbers are places in the file, not in the result, so they jump from 1 to 3 over
    // Bianchi.
    EXPECT_EQ(listed(), (Rows{{" 1", "Rossi Mario 06 123"},
                              {" 3", "ROSSINI Ugo"},
                              {" 4", "rossa"},
                              {" 5", " il rosso"}}));
    EXPECT_EQ(window->state.searchText, QStringLiteral("ros"));
    EXPECT_EQ(window->state.lastListCommand, 2);

    search(QStringLiteral(" ros")); // a leading blank must be there
    EXPECT_EQ(listed(), (Rows{{" 5", " il rosso"}}));
    search(QStringLiteral("zzz"));
    EXPECT_EQ(listed(), Rows{});
    EXPECT_EQ(messages, QStringList{"Stringa zzz NON trovata"});
}

TEST_F(TextListingTest, WhilePrintingAListingPrintsItsResultBlockAndTheJobStaysOpen) {
    window->state.printerActive = 1;
    useNotebook("Rossi 06 123\r\nBianchi\r\nrossa\r\n");
    search(QStringLiteral("ros"));
    // The block is a heading with the search text, a blank line, the lines found without their
    // numbers, and a closing blank line.
    const QStringList block = {"Ricerca stringa: ros", "", "Rossi 06 123", "rossa", ""};
    EXPECT_EQ(printer.openJob, block);
    search(QStringLiteral("zzz"));
    // A search that finds nothing adds just its message, with no heading, to the job that is still
    // open.
    EXPECT_EQ(printer.openJob, block + QStringList{"Stringa zzz NON trovata"});
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.transcript.empty()); // a listing asks nothing before printing

    window->state.printerActive = 0;
    search(QStringLiteral("Bia"));
    // With printing off the job does not grow: it still has the five lines of the block and the
    // one message.
    EXPECT_EQ(printer.openJob.size(), block.size() + 1);
}

TEST_F(TextListingTest, AccentedLettersMatchTheirCapitals) {
    // The literal is split after \xDF because the "e" that follows is a hex digit and would be
    // taken into the escape.
    useNotebook("CITT\xC0 DI CASTELLO\r\nperch\xE9\r\nStra\xDF"
                "e\r\n");
    search(QString::fromUtf8("città"));
    EXPECT_EQ(listed(), (Rows{{" 1", QString::fromUtf8("CITTÀ DI CASTELLO")}}));
    search(QString::fromUtf8("PERCHÉ"));
    EXPECT_EQ(listed(), (Rows{{" 2", QString::fromUtf8("perché")}}));
    search(QStringLiteral("strasse"));
    EXPECT_EQ(listed(), (Rows{{" 3", QString::fromUtf8("Straße")}}));
}

TEST_F(TextListingTest, EveryKindOfLineEndEndsALine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    const Case cases[] = {
        {"CR LF", "uno\r\ndue\r\n", {{" 1", "uno"}, {" 2", "due"}}},
        {"LF alone", "uno\ndue\n\ntre", {{" 1", "uno"}, {" 2", "due"}, {" 4", "tre"}}},
        {"CR alone", "uno\rdue\r", {{" 1", "uno"}, {" 2", "due"}}},
        {"mixed", "uno\r\r\ndue\n\rtre", {{" 1", "uno"}, {" 3", "due"}, {" 5", "tre"}}},
        {"last line open", "uno\r\ndue", {{" 1", "uno"}, {" 2", "due"}}},
        {"NUL and undefined bytes",
         QByteArray("a\0b\r\n\x81\x8D\r\n", 9),
         {{" 1", QString(QStringLiteral("a%1b")).arg(QChar(0))}, {" 2", "\u0081\u008D"}}},
    };
    for (const Case& c : cases) {
        useNotebook(c.bytes);
        clickRead();
        EXPECT_EQ(listed(), c.rows) << c.name;
    }
}

TEST_F(TextListingTest, TheGridGrowsOneRowPerLinePastTheFourteenth) {
    // The grid has six rows more than the file has lines, but never fewer than 20: 14 lines still
    // fit in 20 rows, 15 need 21 and 100 need 106.
    for (const auto& [lines, rows] : {std::pair{14, 20}, {15, 21}, {100, 106}}) {
        QByteArray bytes;
        for (int n = 1; n <= lines; ++n)
            bytes += "riga " + QByteArray::number(n) + "\r\n";
        useNotebook(bytes);
        clickRead();
        EXPECT_EQ(window->Grid1->rows(), rows) << lines;
        EXPECT_EQ(cell(lines + 1, 1), QStringLiteral("riga %1").arg(lines)) << lines;
        EXPECT_EQ(cell(rows - 1, 0), QString()) << lines;
    }
}

TEST_F(TextListingTest, OneCharacterListsNothingAndOnlyHidesTheMessageLine) {
    useNotebook("uno\r\ndue\r\n");
    clickRead();
    // Kept to show that the refused search leaves the old rows standing instead of clearing them.
    const Rows before = listed();
    type(QStringLiteral("u"));
    press(Qt::Key_Return);
    EXPECT_EQ(redMessages, QStringList{"Inserire almeno 2 caratteri !"});
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(title(), QStringLiteral("Lettura del file note.txt:"));
    EXPECT_TRUE(window->Text6->isHidden());
}

TEST_F(TextListingTest, OnlyAWholeListingOfABigFileAsksToWait) {
    QByteArray bytes;
    // Each line takes 36 bytes, so the loop stops at 2778 lines, or 100008 bytes, just over the
    // limit.
    while (bytes.size() <= 100000)
        bytes += "Rossi Mario 06 1234567 via Roma 12\r\n";
    useNotebook(bytes);
    QStringList shown;
    // The notice is hidden again before clickRead() returns, so it can only be seen from inside,
    // each time the window lets events run.
    clock.onEventsRun = [&] {
        if (!window->Text6->isHidden())
            shown.append(window->Text6->text());
    };
    clickRead();
    EXPECT_EQ(shown, QStringList{"ATTENDI lettura file !"});
    EXPECT_TRUE(window->Text6->isHidden());
    shown.clear();
    search(QStringLiteral("Rossi"));
    EXPECT_EQ(shown, QStringList{});

    // Exactly 100000 bytes does not count as big; the notice needs more than that.
    useNotebook(bytes.left(100000));
    clickRead();
    EXPECT_EQ(shown, QStringList{});
}

TEST_F(TextListingTest, AMissingCallLogIsOnlyExplained) {
    useNotebook("uno\r\n");
    // A real listing comes first, so that the check below can tell an untouched grid from an empty
    // one.
    clickRead();
    window->state.textFileName = QStringLiteral("zorb.log");
    // This is a box to close, not a question: the call log is not offered for creation.
    dialogs.expectBox();
    clickRead();
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0].title, QStringLiteral("ZORB"));
    EXPECT_EQ(dialogs.transcript[0].text,
              QStringLiteral("I dati nel file zorb.log vengono inseriti automaticamente "
                             "salvando le chiamate"));
    EXPECT_EQ(listed(), (Rows{{" 1", "uno"}}));
    EXPECT_EQ(messages, QStringList{});
    EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.log")));
}

TEST_F(TextListingTest, TheCallLogHasItsOwnTitleButOnlyByItsExactName) {
    useNotebook("Mon 05/03/01 14:22 02:35 0612345\r\n", QStringLiteral("zorb.log"));
    clickRead();
    EXPECT_EQ(title(),
              QStringLiteral("  Giorno e data   ora  durata    numero     (click per chiamare)"));

    QDir().mkdir(QStringLiteral("sub"));
    const QString path = QDir::current().filePath(QStringLiteral("sub/zorb.log"));
    // A full path to a file of that name, or the name in capitals, gets the ordinary title,
    // because the name has to match as a whole and letter for letter.
    for (const QString& name : {path, QStringLiteral("ZORB.LOG")}) {
        useNotebook("riga\r\n", name);
        clickRead();
        EXPECT_EQ(title(), QStringLiteral("Lettura del file ") + name + QLatin1Char(':'));
    }
}

TEST_F(TextListingTest, AMissingNotebookIsOfferedForCreation) {
    window->state.textFileName = QStringLiteral("nuovo.txt");
    dialogs.expectQuestion(false);
    clickRead();
    EXPECT_FALSE(QFile::exists(QStringLiteral("nuovo.txt")));
    // After a no the listing still goes on and reports that it found nothing.
    EXPECT_EQ(messages, QStringList{"Stringa  NON trovata"});

    // A yes brings up two dialogs, the question and then the box that confirms the new file, so
    // they are queued in that order.
    dialogs.expectQuestion(true);
    dialogs.expectBox();
    clickRead();
    EXPECT_EQ(dialogs.transcript[0].text,
              QStringLiteral("Il file nuovo.txt NON esiste, lo vuoi creare !"));
    // Entry 0 is the question that was refused, entry 1 the same question accepted, and entry 2
    // the box.
    EXPECT_EQ(dialogs.transcript[2].text,
              QStringLiteral("Il file nuovo.txt e' stato creato, ora puoi inserire i dati !"));
    EXPECT_EQ(notebook(QStringLiteral("nuovo.txt")), QByteArray());
}

TEST_F(TextListingTest, AFolderIsNotOfferedForCreation) {
    QDir().mkdir(QStringLiteral("cartella"));
    window->state.textFileName = QStringLiteral("cartella");
    clickRead();
    // The folder exists, so this is a failed reading and not a missing file, and no question comes
    // up.
    EXPECT_EQ(redMessages, QStringList{"Il file cartella non si puo' leggere !"});
    EXPECT_TRUE(dialogs.transcript.empty());
}

// A name that looks like a slip, or a link to nowhere, is said; nothing is offered or made.
TEST_F(TextListingTest, ANotebookThatLooksMisnamedIsNotOfferedForCreation) {
    useNotebook("Rossi 06 111\r\n");
    // The folder "altrove" is never made, so the link itself exists but leads to no file.
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/note.txt"), QStringLiteral("link.txt")));
    const std::pair<const char*, const char*> cases[] = {
        {"NOTE.TXT", "Il file NOTE.TXT non esiste, forse intendevi note.txt ?"},
        {" note.txt", "Il file  note.txt non esiste, forse intendevi note.txt ?"},
        {"link.txt", "Il file link.txt e' un collegamento a un file che non c'e' !"},
    };
    for (const auto& [name, said] : cases) {
        // Cleared in each round so that the check sees the message of this name alone.
        redMessages.clear();
        window->state.textFileName = QString::fromLatin1(name);
        clickRead();
        EXPECT_EQ(redMessages, QStringList{QString::fromLatin1(said)});
    }
    EXPECT_TRUE(dialogs.transcript.empty());
    // QDir::System is needed because entryList otherwise leaves out links whose target is missing,
    // and link.txt would not be seen.
    EXPECT_EQ(
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{"link.txt", "note.txt"}));
    EXPECT_EQ(notebook(), QByteArray("Rossi 06 111\r\n"));
}

TEST_F(TextListingTest, HugeLinesAndFilesAreListedWhole) {
    const QByteArray megabyte(1 << 20, 'x');
    useNotebook("corta\r\n" + megabyte + "\r\n");
    clickRead();
    // "corta" is in row 2, so the line of 1048576 bytes is in row 3. Clicking it must bring it
    // whole into the text box too.
    EXPECT_EQ(cell(3, 1).size(), megabyte.size());
    clickCell(3, 1);
    EXPECT_EQ(window->Text4->text().size(), megabyte.size());

    QByteArray million;
    million.reserve(9'000'000);
    for (int n = 0; n < 1'000'000; ++n)
        million += "riga " + QByteArray::number(n % 1000) + "\r\n";
    useNotebook(million);
    clickRead();
    // The rule of six extra rows holds at this size as well, and the last line is in row 1000001
    // with its number unshortened.
    EXPECT_EQ(window->Grid1->rows(), 1'000'006);
    EXPECT_EQ(cell(1'000'001, 0), QStringLiteral(" 1000000"));
}

// The grid shows the lines from the bytes it read: another program rewriting the file in place
// changes nothing it shows or hands to the boxes until the file is listed again.
TEST_F(TextListingTest, ARewrittenNotebookShowsTheBytesReadUntilListedAgain) {
    useNotebook("Rossi Mario\r\nBianchi Ugo\r\n");
    clickRead();
    QFile file(QStringLiteral("note.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write("XXXXXXXXXXX\r\nYYYYYYYYYYY") == 24);
    file.close();
    EXPECT_EQ(listed(), (Rows{{" 1", "Rossi Mario"}, {" 2", "Bianchi Ugo"}}));
    clickCell(3, 1);
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 2"));
    EXPECT_EQ(window->Text4->text(), QStringLiteral("Bianchi Ugo"));

    clickRead();
    EXPECT_EQ(listed(), (Rows{{" 1", "XXXXXXXXXXX"}, {" 2", "YYYYYYYYYYY"}}));
}

// A notebook of a gigabyte would fill the memory if read whole: it is refused before any of it
// is read, and the listing shown stays.
TEST_F(TextListingTest, ANotebookAboveTheLimitIsRefusedUnread) {
    useNotebook("uno\r\n");
    clickRead();
    QFile big(QStringLiteral("grande.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.write("riga\r\n") == 6 &&
                big.resize(qint64(1) << 30)); // sparse: no disk is spent on it
    big.close();
    window->state.textFileName = QStringLiteral("grande.txt");
    for (const bool search : {false, true}) {
        redMessages.clear();
        if (search)
            this->search(QStringLiteral("riga"));
        else
            clickRead();
        EXPECT_EQ(redMessages, QStringList{"Il file grande.txt e' troppo grande (oltre 256 MB) !"})
            << search;
        EXPECT_EQ(listed(), (Rows{{" 1", "uno"}})) << search;
        EXPECT_EQ(title(), QStringLiteral("Lettura del file note.txt:")) << search;
    }
    EXPECT_TRUE(dialogs.transcript.empty());
}

} // namespace
} // namespace zorb::test
