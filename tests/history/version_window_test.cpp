#include "app/wiring.h"
#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "history/version_store.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/safe_replace_testing.h"
#include "platform/text_box.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// These become movements 1 and 2, so the first save in a test is movement 3.
const std::vector<Movement> first = {{"01/12/26", "STIPENDIO", "1000000"},
                                     {"05/12/26", "AFFITTO", "-500000"}};

// Tests hold no version at the start: reading the two movements leaves none, so the first save
// makes version 1. The expected texts contain a fixed day and hour, so they hold only while the
// fixture's clock stands still.
class VersionWindowTest : public RegisterTest {
protected:
    // The fault is set through a free function and outlives the window. A test stopped by a failed
    // ASSERT would not reach its own reset and would leave the next tests with writes that fail.
    void TearDown() override { setReplaceFaultForTesting(ReplaceResult::Step::None); }

    // The configuration is written first, so that it is on disk when the base SetUp runs. The
    // movements need the window and come last.
    void SetUp() override {
        dir.write(QStringLiteral("zorb.cfg"), "*conto\r\n");
        RegisterTest::SetUp();
        readMovements(first);
    }

    // Saves a new movement through the window and answers yes. The description comes back in
    // capitals in the questions: "spesa" is named as SPESA.
    void save(const char* date, const char* causale, const char* amount) {
        window->Text3->setText(QString::fromLatin1(date));
        window->Text4->setText(QString::fromLatin1(causale));
        window->Text5->setText(QString::fromLatin1(amount));
        dialogs.expectQuestion(true);
        window->Command22->click();
    }
    // The number is the movement's own, not its grid row; rowOfMovement turns one into the other.
    // The click on the row chooses what the button then deletes.
    void removeMovement(int number) {
        clickCell(rowOfMovement(number), 0);
        dialogs.expectQuestion(true);
        window->Command23->click();
    }

    // Finds the command by its exact caption, read as UTF-8 because "Versioni…" has a character
    // outside ASCII.
    QAction* command(const char* caption) const {
        for (QAction* action : window->Grid1->actions())
            if (action->text() == QString::fromUtf8(caption))
                return action;
        // ADD_FAILURE rather than FAIL, which returns without a value and so can't be used in a
        // function that returns one.
        ADD_FAILURE() << "no grid command " << caption;
        return nullptr;
    }
    // The command answered as asked, through its shortcut when it has one.
    void run(const char* caption, bool yes = true) {
        // For commands that ask. Where a message or a list is expected instead, the tests trigger
        // the command directly, so that no unused answer stays queued.
        dialogs.expectQuestion(yes);
        command(caption)->trigger();
    }
    // The last entry of the transcript, so it is read straight after the command and needs at
    // least one entry.
    QString lastQuestion() const { return dialogs.transcript.back().text; }
    QByteArray bank() const { return fileBytes(QStringLiteral("conto")); }
    // Names only, in QDir's default order by name, so two lists can be compared. A folder that
    // isn't there gives an empty list.
    QStringList versionFiles() const {
        return QDir(dir.path() + QStringLiteral("/.zorb-versioni")).entryList(QDir::Files);
    }
};

TEST_F(VersionWindowTest, CtrlZTakesASaveBackByteForByteAndCtrlYBringsItAgain) {
    const QByteArray before = bank();
    save("10/12/26", "spesa", "-5000");
    const QByteArray saved = bank();
    // Without this a save that wrote nothing would let the comparisons below pass.
    ASSERT_NE(saved, before);

    // Key presses reach the shortcut only in an active window, so the test waits for activation
    // before it gives the grid the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Grid1->setFocus();
    dialogs.expectQuestion(true);
    QTest::keyClick(window->Grid1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Vuoi annullare l'ultima modifica di conto (salvato il movimento "
                             "10/12/26 SPESA, ore 15:07) ?"));
    EXPECT_EQ(bank(), before);
    // -1 means no such row: movement 3 was the one just saved.
    EXPECT_EQ(rowOfMovement(3), -1) << "the register is listed again";

    dialogs.expectQuestion(true);
    QTest::keyClick(window->Grid1, Qt::Key_Y, Qt::ControlModifier);
    // The question names the save being brought back, not the undo that took it away.
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Vuoi ripetere la modifica di conto (salvato il movimento 10/12/26 "
                             "SPESA, ore 15:07) ?"));
    EXPECT_EQ(bank(), saved);

    // No, and nothing is changed.
    run("Annulla", false);
    EXPECT_EQ(bank(), saved);
}

TEST_F(VersionWindowTest, ChangesAreTakenBackNewestFirstAndBroughtBackInTheirOrder) {
    // states[i] is the file after i changes: 0 as loaded, 1 and 2 after the saves, 3 after the
    // deletion. Undo walks the list down to 0 and redo walks it up again.
    QList<QByteArray> states = {bank()};
    save("10/12/26", "spesa", "-5000");
    states.append(bank());
    save("11/12/26", "cinema", "-20000");
    states.append(bank());
    removeMovement(1);
    states.append(bank());
    ASSERT_EQ(states.size(), 4);

    run("Annulla");
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("(cancellato il record n. 1, ore")));
    EXPECT_EQ(bank(), states[2]);
    run("Annulla");
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("11/12/26 CINEMA")));
    EXPECT_EQ(bank(), states[1]);
    run("Annulla");
    EXPECT_EQ(bank(), states[0]);
    // Cleared so that the comparison sees only the refusal that follows.
    messages.clear();
    command("Annulla")->trigger();
    EXPECT_EQ(messages, QStringList{"Non c'e' nulla da annullare in conto !"});

    // Redo starts from states[0], so the first one must give states[1] and the third states[3].
    for (int i = 1; i <= 3; ++i) {
        run("Ripeti");
        EXPECT_EQ(bank(), states[i]) << i;
    }
    messages.clear();
    command("Ripeti")->trigger();
    EXPECT_EQ(messages, QStringList{"Non c'e' nulla da ripetere in conto !"});

    // A new change after a take-back forgets what could be brought back.
    run("Annulla");
    // The undo just before left the deletion ready to be redone; this save must drop it.
    save("12/12/26", "bar", "-3000");
    messages.clear();
    command("Ripeti")->trigger();
    EXPECT_EQ(messages, QStringList{"Non c'e' nulla da ripetere in conto !"});
}

TEST_F(VersionWindowTest, AChangeIsTakenBackAfterTheProgramIsStartedAgain) {
    const QByteArray before = bank();
    save("10/12/26", "spesa", "-5000");
    window =
        std::make_unique<MainWindow>(Services{dialogs, clock, serial, printer, phone, settings});
    wireWindow(*window);
    start();
    run("Annulla");
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("salvato il movimento 10/12/26 SPESA")));
    EXPECT_EQ(bank(), before);
}

TEST_F(VersionWindowTest, VersioniListsTheVersionsAndRipristinaMakesOneTheFile) {
    const QByteArray before = bank();
    save("10/12/26", "spesa", "-5000");
    save("11/12/26", "cinema", "-20000");
    const QByteArray last = bank();

    command("Versioni…")->trigger();
    // Row 0 holds the headings and the newest version stands above the older one: version 2 in row
    // 2, version 1 in row 3.
    EXPECT_EQ(row(0), (QStringList{"Num", "Data", "Ora", "Modifica", "Record"}));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    // A version holds the file before the change it names. Version 2 was taken before the second
    // save, so it has the two loaded movements and the first save: 3 records.
    EXPECT_EQ(cell(2, 3), QStringLiteral("prima di: salvato il movimento 11/12/26 CINEMA"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("3"));
    EXPECT_EQ(row(3).mid(0, 2), (QStringList{"1", "22/12/26"}));
    EXPECT_EQ(cell(3, 4), QStringLiteral("2"));

    // Emptied first, so that any text copied by the click on the list would show.
    window->Text4->clear();
    clickCell(3, 3);
    EXPECT_EQ(window->Text4->text(), QString()) << "nothing is picked up from the versions";
    run("Ripristina");
    EXPECT_TRUE(lastQuestion().startsWith(
        QStringLiteral("Vuoi ripristinare la versione di conto del 22/12/26 ")));
    EXPECT_EQ(bank(), before);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Giorno")) << "the register is listed again";

    // The restore is a change of its own.
    run("Annulla");
    // Undoing the restore gives the file as it was after both saves, not the state before the
    // second one.
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("ripristinata la versione del 22/12/26")));
    EXPECT_EQ(bank(), last);

    // Any other command leaves the list.
    command("Versioni…")->trigger();
    window->Command5->click(); // "U"
    EXPECT_EQ(cell(0, 1), QStringLiteral("Giorno"));
    EXPECT_TRUE(window->state.versionListFile.isEmpty());
}

TEST_F(VersionWindowTest, AFileChangedByAnotherProgramIsSaidInTheQuestion) {
    const QByteArray before = bank();
    save("10/12/26", "spesa", "-5000");
    // Written straight to disk, past the program, so no version knows of this one-movement file.
    // The undo warns but, once confirmed, still writes the content from before the save.
    dir.write(QStringLiteral("conto"), bankFileOf({first.front()}));
    run("Annulla");
    EXPECT_TRUE(lastQuestion().endsWith(QStringLiteral(
        "\nAttenzione: il file e' stato cambiato da un altro programma dopo l'ultima modifica "
        "di zorb.")));
    EXPECT_EQ(bank(), before);
}

TEST_F(VersionWindowTest, NoChangeIsMadeWithoutItsVersion) {
    // A file where the versions' folder should be.
    dir.write(QStringLiteral(".zorb-versioni"), "non una cartella");
    // The version has to be stored before the bank file is touched: when that fails, the save
    // stops with one message and the bytes stay as they were.
    const QByteArray before = bank();
    redMessages.clear();
    save("10/12/26", "spesa", "-5000");
    EXPECT_EQ(bank(), before);
    ASSERT_EQ(redMessages.size(), 1);
    EXPECT_TRUE(redMessages[0].startsWith(
        QStringLiteral("La versione precedente di conto non e' stata salvata")))
        << redMessages[0].toStdString();
}

TEST_F(VersionWindowTest, ADamagedVersionIsNeverWrittenOverTheFile) {
    save("10/12/26", "spesa", "-5000");
    const QByteArray saved = bank();
    const QStringList files = versionFiles();
    ASSERT_EQ(files.size(), 1);
    const QString version = dir.path() + QStringLiteral("/.zorb-versioni/") + files[0];
    const QByteArray bytes = fileBytes(version);
    // Ten bytes cut from the end stand for a half-written version. No answer is queued, because
    // the refusal is to come in place of the question.
    dir.write(QStringLiteral(".zorb-versioni/") + files[0], bytes.first(bytes.size() - 10));
    redMessages.clear();
    command("Annulla")->trigger();
    EXPECT_EQ(bank(), saved);
    EXPECT_EQ(redMessages, QStringList{"La versione n. 1 di conto e' danneggiata, non la uso !"});
}

TEST_F(VersionWindowTest, ARestoreThatFailsLeavesTheFileAsItIs) {
    save("10/12/26", "spesa", "-5000");
    const QByteArray saved = bank();
    const QStringList versions = versionFiles();
    // Set after the save, which writes conto too, and limited to that name.
    setReplaceFaultForTesting(ReplaceResult::Step::Write, QStringLiteral("conto"));
    redMessages.clear();
    run("Annulla");
    EXPECT_EQ(bank(), saved);
    EXPECT_EQ(redMessages, QStringList{"Errore: il file conto non e' stato scritto !"});
    EXPECT_EQ(versionFiles(), versions) << "no version of a change not made";
    // With writes working again the undo offers the same save, so the failed attempt did not count
    // as a step.
    setReplaceFaultForTesting(ReplaceResult::Step::None);
    run("Annulla");
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("salvato il movimento 10/12/26 SPESA")));
}

TEST_F(VersionWindowTest, ANotebookLineAndTheConfigurationAreTakenBackToo) {
    dir.write(QStringLiteral("note.txt"), "Rossi 06 111\r\nBianchi 02 222\r\n");
    QTest::mouseClick(static_cast<QWidget*>(window->Label3), Qt::LeftButton); // text mode
    window->state.textFileName = QStringLiteral("note.txt");
    clickRead();
    clickCell(3, 1);
    ASSERT_EQ(window->Text3->text(), QStringLiteral(" 2"));
    window->Text4->setText(QStringLiteral("Bianchi 02 999"));
    dialogs.expectQuestion(true);
    window->Command22->click();
    ASSERT_EQ(fileBytes(QStringLiteral("note.txt")), "Rossi 06 111\r\nBianchi 02 999\r\n");
    run("Annulla");
    EXPECT_TRUE(lastQuestion().startsWith(
        QStringLiteral("Vuoi annullare l'ultima modifica di note.txt (modificata la riga 2, ore")));
    EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), "Rossi 06 111\r\nBianchi 02 222\r\n");

    const QByteArray configuration = fileBytes(QStringLiteral("zorb.cfg"));
    // The same button opens the configuration and then saves it. Undo now names zorb.cfg where it
    // named note.txt before: it follows the file on show, each with its own history.
    window->Command2->click();  // "File"
    window->Command35->click(); // "Config"
    window->Text7->setText(QStringLiteral("*conto\n*altro\n"));
    window->Command35->click(); // "Salva"
    ASSERT_NE(fileBytes(QStringLiteral("zorb.cfg")), configuration);
    run("Annulla");
    EXPECT_TRUE(lastQuestion().contains(QStringLiteral("di zorb.cfg (salvata la configurazione")));
    EXPECT_EQ(fileBytes(QStringLiteral("zorb.cfg")), configuration);
}

TEST_F(VersionWindowTest, ZorbCfgSaysHowManyVersionsAreKept) {
    // Written when the window is already running and not followed by a restart, so the limit has
    // to be read in time for the saves. Five saves would otherwise leave five versions.
    dir.write(QStringLiteral("zorb.cfg"), "*conto\r\nversioni=3\r\n");
    for (int i = 1; i <= 5; ++i)
        save("10/12/26", QStringLiteral("spesa %1").arg(i).toLatin1().constData(), "-100");
    EXPECT_EQ(versionFiles().size(), 3);
}

TEST_F(VersionWindowTest, TheNewestFiftyVersionsAreKept) {
    for (int i = 1; i <= 60; ++i)
        save("10/12/26", QStringLiteral("spesa %1").arg(i).toLatin1().constData(), "-100");
    EXPECT_EQ(versionFiles().size(), 50);
    // Sequence numbers are not reused: sixty saves less the ten oldest leave 11 to 60, with the
    // oldest at the front.
    const FileVersions versions = versionsOf(QStringLiteral("conto"));
    ASSERT_EQ(versions.versions.size(), 50);
    EXPECT_EQ(versions.versions.front().sequence, 11);
    // The oldest kept is the file before the eleventh save, through every delta after it.
    QString failure;
    const std::optional<QByteArray> oldest = versionContent(versions, 11, failure);
    ASSERT_TRUE(oldest) << failure.toStdString();
    // Before the eleventh save the file holds the 2 loaded movements and 10 saved ones;
    // recordCount gives one more than the movements, 13.
    EXPECT_EQ(recordCount(oldest->size()), 1 + 2 + 10);
}

} // namespace
} // namespace zorb::test
