/*
 * Drives the window's number box, text box and buttons through adding, replacing and deleting
 * notebook lines, then compares the file bytes, the question asked, the messages and the grid.
 * Text3 holds the number of the line picked in the grid and Text4 its text; a number in Text3
 * makes a save replace that line, an empty Text3 makes it append. A test fills these boxes, queues
 * the answer to the coming question and only then clicks. After the answer the window repeats its
 * last listing, so the checks that follow read a fresh grid and may find Text4 changed.
 */
#include "text/notebook_fixture.h"

#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb::test {
namespace {

using Rows = QList<QStringList>;

// Lines of every kind: an edit must leave the ones it does not touch byte for byte.
const QByteArray phones = "Rossi 06 111\r\n\r\nBianchi 02 222\nVerdi 011 333\r\nNeri 0444";

class LineEditTest : public NotebookTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it starts the window and switches it to text mode;
        // the next two calls need both.
        NotebookTest::SetUp();
        useNotebook(phones);
        clickRead();
    }
    void save() { window->Command22->click(); }
    void remove() { window->Command23->click(); }
    // Call this only after a command that has asked something, since back() needs an entry to
    // return.
    QString lastQuestion() const { return dialogs.transcript.back().text; }
    int rowOfLine(int number) const {
        for (int r = 2; r < window->Grid1->rows(); ++r)
            if (cell(r, 0) == QStringLiteral(" %1").arg(number))
                return r;
        return -1;
    }
};

TEST_F(LineEditTest, AnEmptyRecordBoxAppendsTheLine) {
    type(QStringLiteral("Gialli 06 444"));
    // The answer is queued before save(), because the question comes up during the click.
    dialogs.expectQuestion(true);
    save();
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Sei sicuro di voler SALVARE il record n.\r\n Gialli 06 444 ?"));
    // The open last line is ended first, or the new line would run into it.
    EXPECT_EQ(notebook(), phones + "\r\nGialli 06 444\r\n");
    EXPECT_EQ(messages, QStringList{"Comando eseguito !"});
    // The empty line counts too, so the record after the five of phones is number 6.
    EXPECT_EQ(listed().last(), (QStringList{" 6", "Gialli 06 444"}));
    EXPECT_EQ(window->Text4->text(), QString()); // "Leggi" repeated

    window->Text4->setText(QStringLiteral("Blu 1\r\n2"));
    dialogs.expectQuestion(true);
    save();
    // The file already ends in CR LF, so no extra line end goes in front. The CR and the LF inside
    // the typed text each became a blank, which keeps the record on one line.
    EXPECT_TRUE(notebook().endsWith("\r\nGialli 06 444\r\nBlu 1  2\r\n"));
}

TEST_F(LineEditTest, APickedLineIsReplacedAndNothingElseChanges) {
    clickCell(rowOfLine(3), 1);
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 3"));
    EXPECT_EQ(window->Text4->text(), QStringLiteral("Bianchi 02 222"));
    window->Text4->setText(QStringLiteral("Bianchi 02 999"));
    dialogs.expectQuestion(true);
    save();
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Sei sicuro di voler MODIFICARE il record n. 3\r\n Bianchi 02 999 ?"));
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n\r\nBianchi 02 999\r\nVerdi 011 333\r\nNeri 0444");
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 3")); // a second "Salva" replaces it again

    clickCell(rowOfLine(5), 0);
    window->Text4->setText(QStringLiteral("Neri 0555"));
    dialogs.expectQuestion(true);
    save();
    // This time the open last line is the one replaced, and the new text is closed with CR LF.
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n\r\nBianchi 02 999\r\nVerdi 011 333\r\nNeri 0555\r\n");
}

TEST_F(LineEditTest, CancDeletesTheNumberedLineWhateverTheTextBoxHolds) {
    clickCell(rowOfLine(3), 0);
    // The text only shows up in the question; the line to delete is chosen by the number in Text3.
    window->Text4->setText(QStringLiteral("altro"));
    dialogs.expectQuestion(true);
    remove();
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Sei sicuro di voler CANCELLARE il record n. 3\r\n altro ?"));
    EXPECT_EQ(notebook(), "Rossi 06 111\r\n\r\nVerdi 011 333\r\nNeri 0444");
    // The number is cleared because 3 now names the Verdi line, which a second delete would
    // otherwise hit.
    EXPECT_EQ(window->Text3->text(), QString());
    EXPECT_EQ(listed(),
              (Rows{{" 1", "Rossi 06 111"}, {" 3", "Verdi 011 333"}, {" 4", "Neri 0444"}}));
}

TEST_F(LineEditTest, TooShortATextEditsNothing) {
    clickCell(rowOfLine(3), 0);
    window->Text4->setText(QStringLiteral("x"));
    remove();
    EXPECT_EQ(redMessages, QStringList{"Dati Mancanti !"});
    EXPECT_EQ(window->Text3->text(), QStringLiteral(" 3"));
    // No question was asked, so the one-character text was refused before the confirmation. Two
    // characters are enough, as the next step shows.
    EXPECT_TRUE(dialogs.transcript.empty());

    window->Text4->setText(QStringLiteral("xy"));
    dialogs.expectQuestion(false);
    save(); // an ordinary save: the number is kept
    EXPECT_TRUE(lastQuestion().startsWith(QStringLiteral("Sei sicuro di voler MODIFICARE")));

    // Deleting needs a number, whereas saving takes an empty number box as an append.
    window->Text3->clear();
    remove();
    EXPECT_EQ(messages.last(), QStringLiteral("Manca il numero del record !"));
    EXPECT_EQ(notebook(), phones);
}

TEST_F(LineEditTest, NoStillPutsTheSearchBackAndListsAgain) {
    search(QStringLiteral("rossi"));
    clickCell(2, 1);
    window->Text4->setText(QStringLiteral("Rossi 06 000"));
    dialogs.expectQuestion(false);
    save();
    EXPECT_EQ(notebook(), phones);
    // The repeated search writes its own text back into the box, so the refused edit is lost from
    // there as well.
    EXPECT_EQ(window->Text4->text(), QStringLiteral("rossi"));
    EXPECT_EQ(title(),
              QStringLiteral("Risultato della ricerca della stringa 'rossi' nel File note.txt:"));
    EXPECT_EQ(listed(), (Rows{{" 1", "Rossi 06 111"}}));
    EXPECT_EQ(messages, QStringList{});
}

TEST_F(LineEditTest, EnterInAnEmptyBoxWarnsListsAllAndLeavesNoSearchText) {
    press(Qt::Key_Return);
    EXPECT_EQ(redMessages, QStringList{"Inserire almeno 2 caratteri !"});
    EXPECT_EQ(listed().size(), 4);
    // A search leaves 2 here and a whole reading leaves 1. Enter counts as a search although it
    // listed everything, which decides what the next repeat does.
    EXPECT_EQ(window->state.lastListCommand, 2);

    // The repeated search has no text: refused with the record box empty...
    type(QStringLiteral("Gialli 06 444"));
    dialogs.expectQuestion(false);
    save();
    EXPECT_EQ(messages.last(), QStringLiteral("Inserire almeno 2 caratteri !"));
    // ...and the whole file with a number in it.
    clickCell(rowOfLine(1), 0);
    dialogs.expectQuestion(false);
    save();
    EXPECT_EQ(title(), QStringLiteral("Lettura del file note.txt:"));
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(LineEditTest, EnterWithTheCaretInsideEmptiesTheBoxAndListsAll) {
    type(QStringLiteral("Verdi"));
    // The caret now stands after "Ve". Further down, typing leaves it at the end of the word, and
    // there Enter searches instead of emptying the box.
    window->Text4->setCursorPosition(2);
    press(Qt::Key_Return);
    EXPECT_EQ(window->Text4->text(), QString());
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Testo da inserire o cercare (0)"));
    EXPECT_EQ(redMessages, QStringList{"Inserire almeno 2 caratteri !"});
    EXPECT_EQ(listed().size(), 4);

    type(QStringLiteral("verdi"));
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Testo da inserire o cercare (5)"));
    press(Qt::Key_Return);
    EXPECT_EQ(listed(), (Rows{{" 4", "Verdi 011 333"}}));
}

TEST_F(LineEditTest, DeletingTheOnlyLineLeavesAnEmptyNotebook) {
    useNotebook("solo\r\n");
    clickRead();
    clickCell(2, 0);
    dialogs.expectQuestion(true);
    remove();
    EXPECT_EQ(notebook(), QByteArray());
    // The second message comes from the listing that follows the deletion; the gap between its two
    // blanks is where a search text would stand.
    EXPECT_EQ(messages, (QStringList{"Comando eseguito !", "Stringa  NON trovata"}));
}

TEST_F(LineEditTest, ANumberWithoutItsLineChangesNothingAndSaysSo) {
    for (const QString& box : {QStringLiteral("9"), QStringLiteral("abc")}) {
        window->Text3->setText(box);
        window->Text4->setText(QStringLiteral("nuova"));
        // The question is asked even for a record that does not exist, so each round needs an
        // answer in the queue.
        dialogs.expectQuestion(true);
        save();
        EXPECT_EQ(notebook(), phones);
        EXPECT_FALSE(messages.contains(QStringLiteral("Comando eseguito !")));
    }
    EXPECT_EQ(redMessages, (QStringList{"Il record n. 9 non esiste, nulla e' stato scritto !",
                                        "Il record n. abc non esiste, nulla e' stato scritto !"}));
}

TEST_F(LineEditTest, TheCallLogIsNeverSavedIntoButItsLinesCanGo) {
    useNotebook("Mon 05/03/01 14:22 02:35 0612345\r\nTue 06/03/01 09:00 00:10 0698765\r\n",
                QStringLiteral("zorb.log"));
    clickRead();
    window->Text4->setText(QStringLiteral("a mano"));
    save();
    EXPECT_EQ(redMessages, QStringList{"Il log non e' modificabile !"});
    clickCell(2, 0);
    dialogs.expectQuestion(true);
    remove();
    EXPECT_EQ(notebook(QStringLiteral("zorb.log")), "Tue 06/03/01 09:00 00:10 0698765\r\n");
}

TEST_F(LineEditTest, CercaInTextModeNeverSearchesTheRegisterByAmount) {
    window->Label4->setText(QStringLiteral("51,65"));
    window->Command3->click();
    EXPECT_EQ(messages, QStringList{"Inserire almeno 2 caratteri !"});
    // Two columns, number and text, show that the grid still has the layout of a text listing.
    EXPECT_EQ(window->Grid1->cols(), 2);
}

} // namespace
} // namespace zorb::test
