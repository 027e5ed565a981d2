#include "bank/register_fixture.h"
#include "faults/save_child_process.h"
#include "platform/folder_lock.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "support/folder_locks.h"
#include "text/notebook_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

const std::vector<Movement> five = dailyMovements(5, QDate(2026, 12, 1));
const QString changedNotice = QStringLiteral("Il file conto e' cambiato, lo rileggo !");

// The window and another program working in one folder.
class SharedFolderTest : public RegisterTest {
protected:
    void save(const Movement& movement) {
        window->Text3->setText(movement.date);
        window->Text4->setText(movement.causale);
        window->Text5->setText(movement.amount);
        dialogs.expectQuestion(true);
        window->Command22->click();
    }
    // The number the grid shows beside the causale; empty when it shows none.
    QString numberOf(const QString& causale) const {
        for (int r = 1; r < window->Grid1->rows(); ++r)
            if (cell(r, 3).trimmed() == causale)
                return cell(r, 0);
        return {};
    }
    bool shows(const QString& causale) const { return !numberOf(causale).isEmpty(); }
};

// Another program (flock(1), holding the folder's lock until its input closes) keeps the lock
// past the wait: the save fails in red with nothing written, and a click made during the wait
// is answered during the wait.
TEST_F(SharedFolderTest, ALockHeldByAnotherProgramMakesTheSaveWaitThenFailInRed) {
    readMovements(five);
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    QProcess holder;
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("-x"), dir.path(), QStringLiteral("cat")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return folderLockedElsewhere(dir.path()); }, 10'000));

    // The "ok" notice waits once before the save; the click goes in during the lock's wait.
    const auto recordMessages = clock.onWait;
    int helpOnDuringTheWait = -1;
    clock.onWait = [&] {
        recordMessages();
        if (clock.waits == 5)
            QMetaObject::invokeMethod(window->Command6, "click", Qt::QueuedConnection);
        if (clock.waits == 50)
            helpOnDuringTheWait = window->state.helpOn;
    };
    save({"22/12/26", "SPESA", "-100"});

    EXPECT_EQ(redMessages, QStringList{"Errore: il file conto e' in uso, non e' stato scritto !"});
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
    EXPECT_EQ(helpOnDuringTheWait, 1);
    EXPECT_GE(clock.waits, FolderLock::waitMilliseconds / 2);

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished());
    // The given-up wait lets go of the lock as soon as it gets it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folderLockedElsewhere(dir.path()); }));
    clock.onWait = recordMessages;
    redMessages.clear();
    save({"22/12/26", "SPESA", "-100"});
    EXPECT_EQ(redMessages, QStringList());
    EXPECT_TRUE(shows(QStringLiteral("SPESA")));
}

// Another program's save into the listed register is shown after a notice; the window's own
// save says only what it always says.
TEST_F(SharedFolderTest, AnotherProgramsSaveIsShownAfterANoticeAndAnOwnSaveGivesNone) {
    readMovements(five);
    save({"20/12/26", "DELLA FINESTRA", "-100"});
    QTest::qWait(300); // what the folder's watch has to say of it
    EXPECT_EQ(messages, (QStringList{"ok", "Comando eseguito !"}));
    messages.clear();

    SaveChild child(QFile::encodeName(dir.path() + QStringLiteral("/conto")));
    child.start();
    ASSERT_TRUE(child.waitForAnswer());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(QStringLiteral("SALVATO DAL FIGLIO")); }));
    EXPECT_EQ(messages, QStringList{changedNotice});
    // In date order, from the file as it now is.
    EXPECT_EQ(numberOf(QStringLiteral("SALVATO DAL FIGLIO")), QStringLiteral("6"));
    EXPECT_EQ(numberOf(QStringLiteral("DELLA FINESTRA")), QStringLiteral("7"));
    EXPECT_TRUE(child.finish());
}

// A register removed by another program is said; it is not read again, which would make it.
TEST_F(SharedFolderTest, ARegisterRemovedElsewhereIsSaidAndNotMadeAgain) {
    readMovements(five);
    ASSERT_TRUE(QFile::remove(QStringLiteral("conto")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !redMessages.isEmpty(); }));
    EXPECT_EQ(redMessages, QStringList{"Il file conto non c'e' piu' !"});
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(QStringLiteral("conto")));
    EXPECT_TRUE(shows(QStringLiteral("MOVIMENTO 5")));
}

// A notebook changed by another program (here the test, writing past the program's writers)
// is listed again, as it was listed: the same search.
class SharedNotebookTest : public NotebookTest {};

TEST_F(SharedNotebookTest, ALineAddedElsewhereIsListedAfterANotice) {
    useNotebook("Rossi 06 111\r\nBianchi 02 222\r\n");
    search(QStringLiteral("06"));
    ASSERT_EQ(listed(), (QList<QStringList>{{" 1", "Rossi 06 111"}}));
    messages.clear();
    QFile file(QStringLiteral("note.txt"));
    ASSERT_TRUE(file.open(QIODevice::Append) && file.write("Verdi 06 333\r\n") > 0);
    file.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().size() == 2; }));
    EXPECT_EQ(listed(), (QList<QStringList>{{" 1", "Rossi 06 111"}, {" 3", "Verdi 06 333"}}));
    EXPECT_EQ(messages, QStringList{"Il file note.txt e' cambiato, lo rileggo !"});
}

} // namespace
} // namespace zorb::test
