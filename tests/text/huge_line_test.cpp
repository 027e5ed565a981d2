/*
 * Checks that a notebook with one line of millions of characters can still be listed, searched and
 * edited around. Each notebook puts the long line second of four, and the tests work on it through
 * the window's boxes, buttons and grid. One test compares the text the grid keeps with the text it
 * paints, one clicks a line too long for the box, and one edits the other lines and compares the
 * whole file after each step. In a full listing record n is on grid row n + 1.
 */
#include "text/notebook_fixture.h"

#include "platform/drag_panel.h"
#include "platform/grid.h"
#include "platform/grid_cell_painter.h"
#include "platform/text_box.h"
#include "text/notebook_texts.h"

#include <QPushButton>

#include <ostream>
#include <vector>

namespace zorb::test {
namespace {

using Rows = QList<QStringList>;

constexpr qsizetype hugeLength = 3'000'000;

// A line of that many characters that starts with words and differs along its length.
QByteArray lineOf(qsizetype length) {
    const QByteArray words = "Inizio della riga lunga 0123456789 ";
    // One repeat more than the division gives, then cut to length: the words are 35 bytes, so
    // 3,000,000 takes 85,715 repeats, 3,000,025 bytes, of which the last 25 go.
    return words.repeated(length / words.size() + 1).first(length);
}

// The huge line between ordinary lines of every ending, the last one open.
QByteArray notebookWith(const QByteArray& line) {
    return "Rossi 06 111\r\n" + line + "\r\nBianchi 02 222\nfine";
}

class HugeLineTest : public NotebookTest {
protected:
    void SetUp() override {
        NotebookTest::SetUp();
        useNotebook(bytes);
        clickRead();
    }
    void save() { window->Command22->click(); }
    void remove() { window->Command23->click(); }

    // Must stay declared before bytes, which is built from it: members are initialised in the
    // order of declaration.
    const QByteArray huge = lineOf(hugeLength);
    const QByteArray bytes = notebookWith(huge);
};

TEST_F(HugeLineTest, ItIsListedCutWithAMarkAndTheOtherLinesWhole) {
    // The line is plain ASCII, so a byte is a character and the lengths agree.
    const QString line = QString::fromLatin1(huge);
    struct Case {
        QString search; // empty: "Leggi"
        Rows rows;
        int hugeRow; // 0: not listed
    };
    // The long line's row depends on the listing: 3 among all four records, 2 when a search finds
    // it alone. The search in capitals also shows that case does not matter.
    const std::vector<Case> cases = {
        {{}, {{" 1", "Rossi 06 111"}, {" 2", line}, {" 3", "Bianchi 02 222"}, {" 4", "fine"}}, 3},
        {QStringLiteral("RIGA lunga"), {{" 2", line}}, 2},
        {QStringLiteral("fine"), {{" 4", "fine"}}, 0},
    };
    const Grid& grid = *window->Grid1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        if (c.search.isEmpty())
            clickRead();
        else
            search(c.search);
        EXPECT_EQ(listed(), c.rows); // the grid keeps the whole line
        // Records start at row 2.
        for (int r = 2; r < grid.rows(); ++r) {
            const QString shown = grid.shownText(r, 1);
            if (r != c.hugeRow) {
                EXPECT_EQ(shown, cell(r, 1)) << r;
                continue;
            }
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Inizio della riga lunga")))
                << shown.toStdString();
            // The mark is the single character U+2026, which is the one allowed beyond
            // longestPaintedText below.
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_LE(shown.size(), longestPaintedText + 1);
        }
    }
    EXPECT_EQ(messages, QStringList{});
}

// One line longer than the box takes, in a notebook or in the call log.
struct TooLongCase {
    qsizetype length;
    QString fileName;
};

// gtest calls this to print a case's parameter. It finds it by the argument's type, so it must
// stay in the same namespace as TooLongCase.
void PrintTo(const TooLongCase& c, std::ostream* out) {
    *out << c.length << " characters in " << c.fileName.toStdString();
}

class LineTooLongForTheBox : public NotebookTest,
                             public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(LineTooLongForTheBox, AClickFillsNeitherBoxSaysWhyAndNothingCanWriteOverIt) {
    const QByteArray bytes = notebookWith(lineOf(GetParam().length));
    const QString name = GetParam().fileName;
    useNotebook(bytes, name);
    clickRead();
    // What an earlier pick-up left there.
    window->Text3->setText(QStringLiteral(" 1"));
    window->Text4->setText(QStringLiteral("Rossi 06 111"));

    // Row 3 holds record 2, the long line. As both boxes were filled just before, finding them
    // empty shows that the click cleared them.
    clickCell(3, 1);
    EXPECT_EQ(window->Text3->text(), QString());
    EXPECT_EQ(window->Text4->text(), QString());
    EXPECT_FALSE(window->Picture1->isVisible()); // no call prepared from the log
    EXPECT_EQ(redMessages,
              QStringList{QStringLiteral("Il record n. 2 e' troppo lungo (%1 caratteri) per "
                                         "modificarlo qui !")
                              .arg(GetParam().length)});

    // Neither command finds anything to write, and asks nothing.
    window->Command22->click();
    window->Command23->click();
    // The first message is the refusal checked above, so the comparison starts after it. The save
    // button stops at the empty text, or at the log whatever the boxes hold; the delete button
    // stops at the missing number.
    EXPECT_EQ(messages.mid(1),
              (QStringList{isCallLog(name) ? "Il log non e' modificabile !" : "Dati Mancanti !",
                           "Manca il numero del record !"}));
    // No question was queued either, so a dialog would also fail the test when it came.
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(notebook(name), bytes);

    // The row's number typed back by hand still finds the box without the line.
    window->Text3->setText(QStringLiteral(" 2"));
    window->Command23->click();
    // The message before this one was about the missing number, so this text can only come from
    // the last click.
    EXPECT_EQ(messages.last(), QStringLiteral("Dati Mancanti !"));
    EXPECT_EQ(notebook(name), bytes);
}

// The cases are the shortest length refused, a far longer one, and that same length in the call
// log, where saving is turned down with a message of its own.
INSTANTIATE_TEST_SUITE_P(Lengths, LineTooLongForTheBox,
                         ::testing::Values(TooLongCase{longestPickedLine + 1,
                                                       QStringLiteral("note.txt")},
                                           TooLongCase{hugeLength, QStringLiteral("note.txt")},
                                           TooLongCase{hugeLength, QStringLiteral("zorb.log")}));

// The steps build on each other: each expected file is the one before with a single line changed,
// removed or added, and the long line must come through every rewrite intact.
TEST_F(HugeLineTest, TheOtherLinesArePickedUpAndEditedAsEverAndItKeepsItsBytes) {
    clickCell(4, 1);
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 3"));
    EXPECT_EQ(window->Text4->text(), QStringLiteral("Bianchi 02 222"));
    window->Text4->setText(QStringLiteral("Bianchi 02 999"));
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    dialogs.expectQuestion(true);
    save();
    // The edited line ended in LF alone and is saved with CR LF; the last line, untouched, stays
    // without an ending.
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n" + huge + "\r\nBianchi 02 999\r\nfine");

    // A click in the number column picks the record up just as one on its text does.
    clickCell(5, 0);
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 4"));
    dialogs.expectQuestion(true);
    remove();
    // Removing the last line leaves the CR LF of the line before it, so the file now ends with a
    // complete line.
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n" + huge + "\r\nBianchi 02 999\r\n");

    // No row is picked up here: after the removal, saving a text adds it as a new last line,
    // closed with CR LF.
    window->Text4->setText(QStringLiteral("Gialli 06 444"));
    dialogs.expectQuestion(true);
    save();
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n" + huge + "\r\nBianchi 02 999\r\nGialli 06 444\r\n");
    // No step along the way showed a message in the error colour.
    EXPECT_EQ(redMessages, QStringList{});
}

} // namespace
} // namespace zorb::test
