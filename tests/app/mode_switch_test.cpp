/*
 * Switches the main window between the bank register, fileMode 0, and the notebooks, fileMode 1,
 * by clicking Label3, and checks what changes on screen and in the shared state. Tests that look
 * at the quick buttons first fill List2 with bank names or List3 with notebook names, since those
 * buttons work from the list of the mode in force. The later tests press the buttons, and the last
 * one starts directly in text mode from a configuration file.
 */
#include "platform/click_label.h"
#include "platform/drag_panel.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "support/bank_files.h"
#include "support/started_window.h"

#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class ModeSwitchTest : public StartedWindowTest {
protected:
    void switchMode() { QTest::mouseClick(window->Label3, Qt::LeftButton); }
    QList<QWidget*> bankOnly() const {
        MainWindow& w = *window;
        return {w.Label8,    w.Label4, w.Command8, w.Command29, w.Command30,
                w.Command25, w.Text5,  w.Label11,  w.Label7};
    }
    // isVisibleTo() answers as if the window itself were on screen, but a hidden parent between
    // the control and the window still counts as not shown.
    bool shown(QWidget* control) const { return control->isVisibleTo(window.get()); }
    QStringList captions() const {
        return {window->Command10->text(), window->Command15->text(), window->Command16->text()};
    }
    int text4Width() const { return pixelsToTwips(window->Text4->width()); }
};

TEST_F(ModeSwitchTest, EachModeGivesTheWindowItsLayout) {
    window->List2->addItems({"C:\\BANCA\\CONTO.DAT"});
    window->List3->addItems({"C:\\NOTE\\TELEFONI.TXT", "A.B.C", "C:\\NOTE\\"});
    dir.write(QStringLiteral("note.txt"), "Rossi 06 111\r\n");
    window->state.textFileName = QStringLiteral("note.txt");
    // The boxes and the search text are filled so that the switch has something to clear.
    window->Text3->setText(QStringLiteral("21/12/26"));
    window->Text4->setText(QStringLiteral("BMT"));
    window->state.searchText = QStringLiteral("BMT");

    switchMode();
    EXPECT_EQ(window->state.fileMode, 1);
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Testi"));
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Testo da Inserire o cercare:"));
    EXPECT_EQ(window->Label12->text(), QStringLiteral("Record n."));
    for (QWidget* control : bankOnly())
        EXPECT_FALSE(shown(control)) << control->objectName().toStdString();
    EXPECT_EQ(window->Text3->text(), QString());
    EXPECT_EQ(window->Text4->text(), QString());
    EXPECT_EQ(window->state.searchText, QString());
    EXPECT_EQ(text4Width(), 6000);
    EXPECT_EQ(window->Grid1->cols(), 2);
    EXPECT_EQ(row(0), (QStringList{"Num", "Testi - Ricerca ed inserimento numeri di telefono, "
                                          "indirizzi, vocabolari, frasi e CAP"}));
    EXPECT_EQ(row(2), (QStringList{"", ""})); // the notebook waits for "Leggi"
    // From List3: the path and the ending are cut off, A.B.C gives A, and a name that ends in a
    // backslash has nothing left.
    EXPECT_EQ(captions(), (QStringList{"TELEFONI", "A", ""}));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Zorb v.1.0k by Q. Vasen - File: note.txt - Tue  22/12/2026  15:07"));

    window->Text3->setText(QStringLiteral(" 1"));
    window->Command11->click(); // the record box's "x"
    EXPECT_EQ(window->Text3->text(), QString());
    EXPECT_EQ(window->Label12->text(), QStringLiteral("Record n."));
    // The x has just emptied the box, so it is filled again to prove that the way back clears it
    // too.
    window->Text3->setText(QStringLiteral(" 1"));
    switchMode();
    EXPECT_EQ(window->state.fileMode, 0);
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Banca"));
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Causale max 28 caratteri:"));
    EXPECT_EQ(window->Label12->text(), QString());
    EXPECT_EQ(window->Text3->text(), QString());
    for (QWidget* control : bankOnly())
        EXPECT_TRUE(shown(control)) << control->objectName().toStdString();
    EXPECT_EQ(text4Width(), 3855);
    EXPECT_EQ(row(0),
              (QStringList{"Num", "Giorno", "Data", "Causale", "Movimento", "Saldo Scalare"}));
    EXPECT_EQ(captions(), (QStringList{"CONTO", "", ""}));
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(ModeSwitchTest, OnlyTheCallLogIsListedAtTheSwitch) {
    dir.write(QStringLiteral("zorb.log"), "Mon 05/03/01 14:22 02:35 0612345\r\n");
    window->state.textFileName = QStringLiteral("zorb.log");
    switchMode();
    // Row 2 holds record 1 of the log, its number and its line. With note.txt the same row stays
    // blank after a switch.
    EXPECT_EQ(row(2), (QStringList{" 1", "Mon 05/03/01 14:22 02:35 0612345"}));
    EXPECT_EQ(window->state.lastListCommand, 1);
}

TEST_F(ModeSwitchTest, BackToTheRegisterTheCallWindowAndTheMessageLineClose) {
    window->Picture1->show();
    switchMode();
    // The first switch, to the notebooks, leaves the call window open; the second closes it.
    EXPECT_TRUE(shown(window->Picture1));
    window->state.messageText = QStringLiteral("Alza la cornetta !");
    // Shown by hand, without a wait that would hide it, so the line is still up when the switch
    // comes.
    window->Text6->show();
    switchMode();
    EXPECT_FALSE(shown(window->Picture1));
    EXPECT_FALSE(shown(window->Text6));
}

TEST_F(ModeSwitchTest, TheOpenChooserShowsTheNewModesList) {
    window->Picture5->show();
    window->List2->hide(); // the all-drives view
    // In the all-drives view both the list and this caption differ from the normal chooser; the
    // switch has to restore the caption and not just swap the lists.
    window->Command34->setText(QStringLiteral("default"));
    switchMode();
    EXPECT_TRUE(shown(window->List3));
    EXPECT_FALSE(shown(window->List2));
    EXPECT_EQ(window->Command34->text(), QStringLiteral("chiudi"));
    switchMode();
    EXPECT_TRUE(shown(window->List2));
    EXPECT_FALSE(shown(window->List3));
}

class QuickFileTest : public ModeSwitchTest {};

TEST_F(QuickFileTest, ANotebookOpensWithoutBeingListed) {
    dir.write(QStringLiteral("a.txt"), "uno\r\n");
    dir.write(QStringLiteral("b.txt"), "due\r\n");
    window->List3->addItems({"a.txt", "b.txt"});
    switchMode();
    window->Command15->click();
    EXPECT_EQ(window->state.textFileName, QStringLiteral("b.txt"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("File: b.txt - ")));
    EXPECT_EQ(row(2), (QStringList{"", ""}));

    window->Command16->click(); // two names: the third button opens nothing
    EXPECT_EQ(window->state.textFileName, QStringLiteral("b.txt"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(QuickFileTest, AMissingNotebookIsOfferedAndTheCallLogListed) {
    window->List3->addItems({"nuovo.txt", "zorb.log"});
    switchMode();
    // The answer and the box are set up before the click, because the dialogs come up inside it.
    dialogs.expectQuestion(true);
    dialogs.expectBox();
    window->Command10->click();
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo.txt")), QByteArray());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("File: nuovo.txt - ")));

    dir.write(QStringLiteral("zorb.log"), "Mon 05/03/01 14:22 02:35 0612345\r\n");
    window->Command15->click();
    EXPECT_EQ(row(2), (QStringList{" 1", "Mon 05/03/01 14:22 02:35 0612345"}));
    // With the body emptied, the line found afterwards can have come from a new listing alone.
    window->Grid1->clearBody();
    window->Command16->click(); // nothing to open, but the log is still the current file
    EXPECT_EQ(row(2), (QStringList{" 1", "Mon 05/03/01 14:22 02:35 0612345"}));
}

TEST_F(QuickFileTest, AFolderIsNotOfferedForCreation) {
    QDir().mkdir(QStringLiteral("cartella"));
    window->List3->addItems({"cartella"});
    switchMode();
    window->Command10->click();
    // The name exists but cannot be read as a file, so the click ends in a red message and no
    // question is put.
    EXPECT_EQ(redMessages, QStringList{"Il file cartella non si puo' leggere !"});
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(QuickFileTest, ABankFileOpensAndIsRead) {
    dir.write(QStringLiteral("conto"), bankFileOf({{"01/12/26", "STIPENDIO", "1000000"}}));
    window->List2->addItems({"altro", "conto"});
    window->Command15->click();
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("conto"));
    // Movement 1 stands on grid row 3; trimmed() drops the blanks that fill the causale to its 28
    // columns.
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("STIPENDIO"));
}

class StartInTextModeTest : public WindowTest {};

TEST_F(StartInTextModeTest, TheRegisterIsNotReadAndTheCallLogIs) {
    // The signs at the start of the lines tell them apart: * names a bank file, > a notebook, and
    // %1 selects text mode. Both files must be there before start() reads them.
    dir.write(QStringLiteral("zorb.cfg"), "*conto\r\n>zorb.log\r\n%1\r\n");
    dir.write(QStringLiteral("zorb.log"), "Mon 05/03/01 14:22 02:35 0612345\r\n");
    start();
    EXPECT_EQ(window->state.fileMode, 1);
    EXPECT_EQ(window->Grid1->textMatrix(2, 1), QStringLiteral("Mon 05/03/01 14:22 02:35 0612345"));
    EXPECT_TRUE(dialogs.transcript.empty()); // the missing bank file was not read
}

} // namespace
} // namespace zorb::test
