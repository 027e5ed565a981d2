/*
 * Drives the file chooser by clicks, as a user would, and checks what it shows, opens, copies and
 * deletes. The chooser has two views, the default lists taken from the configuration and the
 * drives with their folders and files; one button switches between them, and the mode decides
 * which default list appears. An entry is first chosen by a click, and a double click opens it or
 * enters a folder. Deletion acts on the chosen entry after a question, whose answer each test
 * arranges beforehand. Several tests compare snapshots of the folder to prove that nothing else
 * was touched.
 */
#include "config/chooser_fixture.h"
#include "platform/click_label.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "support/bank_files.h"
#include "support/test_trash.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

#include <unistd.h>

namespace zorb::test {
namespace {

using FileChooserTest = ChooserTest;

TEST_F(FileChooserTest, TheTextListInTextModeThenTheDrivesAndBackAgain) {
    click(window->Label3); // "Banca" -> "Testi"
    // The same click opens and closes the chooser, so the number of calls in a test matters.
    clickFile();
    EXPECT_TRUE(window->Picture5->isVisible());
    EXPECT_TRUE(window->List3->isVisible());
    EXPECT_FALSE(window->List2->isVisible());
    EXPECT_EQ(entries(window->List3), (QStringList{"note.txt", "zorb.log"}));
    EXPECT_EQ(window->Command34->text(), QStringLiteral("chiudi"));

    // The button switches the view, and its caption changes with it: "chiudi" over the default
    // lists, "default" over the drives.
    window->Command34->click();
    EXPECT_EQ(window->Command34->text(), QStringLiteral("default"));
    EXPECT_FALSE(window->List3->isVisible());
    EXPECT_FALSE(window->List2->isVisible());
    for (QWidget* list :
         std::initializer_list<QWidget*>{window->Drive1, window->Dir1, window->File1})
        EXPECT_TRUE(list->isVisible()) << list->objectName().toStdString();
    // The canonical path is compared because the temporary folder may be reached through a
    // symbolic link, and the list holds the resolved path.
    EXPECT_EQ(window->File1->path(), QDir(dir.path()).canonicalPath());
    EXPECT_TRUE(entries(window->File1).contains(QStringLiteral("zorb.cfg")));

    window->Command34->click();
    EXPECT_EQ(window->Command34->text(), QStringLiteral("chiudi"));
    EXPECT_TRUE(window->List3->isVisible());

    window->Command37->click(); // "esci"
    EXPECT_FALSE(window->Picture5->isVisible());
    clickFile();
    // The first of these two clicks opens the chooser again after "esci", and the second closes
    // it.
    clickFile();
    EXPECT_FALSE(window->Picture5->isVisible());
}

TEST_F(FileChooserTest, EveryOpeningShowsTheListOfTheModeAndTheFolderAfresh) {
    clickFile();
    // The chooser is left in the drives view on purpose: the next opening must not remember it.
    // The new file is written while File1 has already been filled, so finding it later shows that
    // the folder was read again.
    window->Command34->click();
    dir.write(QStringLiteral("nuovo.dat"), "x");
    clickFile(); // closes it
    clickFile();
    EXPECT_EQ(window->Command34->text(), QStringLiteral("chiudi"));
    EXPECT_TRUE(window->List2->isVisible());
    EXPECT_TRUE(entries(window->File1).contains(QStringLiteral("nuovo.dat")));
}

TEST_F(FileChooserTest, AFileElsewhereShowsItsFullNameSizeAndDayAndItsNameIsCopied) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("altrove/dentro")));
    const QString folder = QDir(dir.path()).canonicalPath() + QStringLiteral("/altrove");
    const QByteArray bank = bankFileOf({{"05/03/01", "affitto", "-30000"}});
    dir.write(QStringLiteral("altrove/conto 2001.dat"), bank);
    dir.write(QStringLiteral("altrove/.nascosto"), "x");
    QFile file(folder + QStringLiteral("/conto 2001.dat"));
    // ReadWrite keeps the contents, where WriteOnly would empty the file and change the size shown
    // below. Qt sets a file time only on an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 3, 5), QTime(14, 22)),
                                 QFileDevice::FileModificationTime));
    file.close();

    clickFile();
    window->Command34->click();
    // Folder entries are indented by two spaces for each level below "/". With the test folder at
    // /tmp/abc there are two slashes, so depth is 3 and "altrove" stands behind six spaces. The
    // lookup needs the text with its exact indent.
    const int depth = int(QDir(dir.path()).canonicalPath().count(QLatin1Char('/'))) + 1;
    doubleClickEntry(window->Dir1,
                     QString(2 * depth, QLatin1Char(' ')) + QStringLiteral("altrove"));
    EXPECT_EQ(window->Dir1->path(), folder);
    EXPECT_EQ(window->File1->path(), folder);
    // The hidden file written above is left out.
    EXPECT_EQ(entries(window->File1), QStringList{"conto 2001.dat"});

    clickEntry(window->File1, QStringLiteral("conto 2001.dat"));
    const QString fullName = folder + QStringLiteral("/conto 2001.dat");
    // Full name, three spaces, the size in bytes and the day of the last change. The 90 bytes are
    // one header and one movement of 45 each.
    EXPECT_EQ(window->Label5->text(), fullName + QStringLiteral("   90 05-Mar-01"));

    // Only the name goes to the clipboard, without the size and the day that the label shows.
    click(window->Label5);
    EXPECT_EQ(QApplication::clipboard()->text(), fullName);
    EXPECT_EQ(messages.last(), fullName + QStringLiteral(" in memoria !"));
    EXPECT_TRUE(redMessages.isEmpty());

    // A double click opens it as the bank file and puts the chooser away.
    doubleClickEntry(window->File1, QStringLiteral("conto 2001.dat"));
    EXPECT_EQ(window->state.bankFileName, fullName);
    EXPECT_FALSE(window->Picture5->isVisible());
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("AFFITTO"));
}

TEST_F(FileChooserTest, TheFolderListShowsThePathAndItsSubfoldersAndNeverAnUnreadableDrive) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b/c")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(window->Dir1->setPath(dir.path() + QStringLiteral("/b")));
    const QStringList parts =
        QDir(dir.path()).canonicalPath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The list is the way down from "/" to the open folder, followed by its subfolders. For
    // /tmp/abc/b that makes "/", "tmp", "abc", "b" and "c", indented by 0, 2, 4, 6 and 8 spaces.
    // The folder "a" beside "b" does not appear.
    QStringList expected{"/"};
    for (int i = 0; i < parts.size(); ++i)
        expected.append(QString(2 * (i + 1), QLatin1Char(' ')) + parts[i]);
    expected.append(QString(2 * (parts.size() + 1), QLatin1Char(' ')) + QStringLiteral("b"));
    expected.append(QString(2 * (parts.size() + 2), QLatin1Char(' ')) + QStringLiteral("c"));
    EXPECT_EQ(entries(window->Dir1), expected);
    // The open folder is the current row. It is second from the end here because "c" is its only
    // subfolder: row 3 of the five in the example.
    EXPECT_EQ(window->Dir1->currentRow(), expected.size() - 2);

    // A folder that cannot be opened returns false and leaves the list where it was.
    EXPECT_FALSE(window->Dir1->setPath(dir.path() + QStringLiteral("/manca")));
    EXPECT_EQ(window->Dir1->path(), QDir(dir.path()).canonicalPath() + QStringLiteral("/b"));

    clickFile();
    window->Command34->click();
    ASSERT_GE(window->Drive1->findText(QStringLiteral("/")), 0);
    // The signal is sent directly, since a drive that does not exist cannot be picked from the
    // box. The folder list must stay at "b".
    emit window->Drive1->driveChosen(QStringLiteral("/nessun/disco"));
    EXPECT_EQ(window->Dir1->path(), QDir(dir.path()).canonicalPath() + QStringLiteral("/b"));
    emit window->Drive1->driveChosen(QStringLiteral("/"));
    EXPECT_EQ(window->Dir1->path(), QStringLiteral("/"));
    EXPECT_EQ(window->File1->path(), QStringLiteral("/"));
    // One row for "/" itself and one for each of its subfolders, counted with hidden ones left
    // out.
    EXPECT_EQ(window->Dir1->count(),
              1 + QDir(QStringLiteral("/")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(FileChooserTest, TheDefaultListsShowAndOpenTheirEntries) {
    clickFile();
    clickEntry(window->List2, QStringLiteral("altro.dat"));
    // An entry of the default lists is shown by its name as listed, without the size and day given
    // for files of the drives view.
    EXPECT_EQ(window->Label5->text(), QStringLiteral("altro.dat"));
    doubleClickEntry(window->List2, QStringLiteral("terzo.dat"));
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("terzo.dat"));
    EXPECT_FALSE(window->Picture5->isVisible());
    EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file terzo.dat"));

    click(window->Label3);
    clickFile();
    doubleClickEntry(window->List3, QStringLiteral("zorb.log"));
    EXPECT_EQ(window->state.textFileName, QStringLiteral("zorb.log"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Lun 05/03/01 14:22 02:35 0612345 Rossi"));
}

TEST_F(FileChooserTest, DeletingInTheDrivesViewTakesTheEntryOfTheHiddenListAndKeepsTheCaptions) {
    // Set up before the deletion, so that the file ends in the test's trash.
    const TestTrash trash;
    const QByteArray bytes = fileBytes(QStringLiteral("altro.dat"));
    clickFile();
    clickEntry(window->List2, QStringLiteral("altro.dat"));
    // Changing the view hides List2 but must not drop the choice made in it, which the delete
    // button still uses.
    window->Command34->click();
    dialogs.expectQuestion(true);
    window->Command36->click();

    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0].title, window->state.appTitle);
    EXPECT_EQ(dialogs.transcript[0].text,
              QStringLiteral("Sei sicuro di voler cancellare il file altro.dat ?"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("altro.dat")));
    EXPECT_EQ(entries(window->List2), (QStringList{"conto", "terzo.dat"}));
    EXPECT_EQ(redMessages, QStringList{"File altro.dat spostato nel cestino"});
    // Only the list in the window loses the entry. The configuration on disk is left as it was.
    EXPECT_EQ(fileBytes(QStringLiteral("zorb.cfg")), configuration);
    // It can be put back from the trash, which knows where it was.
    const QStringList trashed =
        trash.trashedFrom(QDir::currentPath() + QStringLiteral("/altro.dat"));
    ASSERT_EQ(trashed.size(), 1);
    EXPECT_EQ(fileBytes(trash.folder() + QStringLiteral("/files/") + trashed[0]), bytes);

    // The captions stay until the next load, and each button opens what is now at its place.
    EXPECT_EQ(window->Command15->text(), QStringLiteral("altro"));
    // A button goes by position, not by caption: this one stands for the second entry, which was
    // altro.dat and is terzo.dat now.
    window->Command15->click();
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("terzo.dat"));
}

TEST_F(FileChooserTest, WhereThereIsNoTrashTheFileIsRemovedAsBefore) {
    TestTrash trash;
    // Without a usable trash the file is deleted for good, and the message changes from "spostato
    // nel cestino" to "Cancellato".
    trash.makeImpossible();
    const auto before = folderSnapshot(dir.path());
    clickFile();
    clickEntry(window->List2, QStringLiteral("altro.dat"));
    dialogs.expectQuestion(true);
    window->Command36->click();
    EXPECT_EQ(redMessages, QStringList{"File altro.dat Cancellato"});
    EXPECT_EQ(entries(window->List2), (QStringList{"conto", "terzo.dat"}));
    auto expected = before;
    // Taking just this entry out of the earlier snapshot makes the comparison cover every other
    // file as well.
    expected.erase("altro.dat");
    EXPECT_EQ(folderSnapshot(dir.path()), expected); // nothing else is made in its place
}

TEST_F(FileChooserTest, NoChoiceOrNoAnswerDeletesNothing) {
    clickFile();
    // Nothing is chosen yet, so the button answers with a message and no question is prepared for
    // it.
    window->Command36->click();
    EXPECT_EQ(redMessages, QStringList{"Non hai scelto il file !"});

    clickEntry(window->List2, QStringLiteral("conto"));
    dialogs.expectQuestion(false);
    window->Command36->click();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("conto")));
    EXPECT_EQ(entries(window->List2).size(), 3);
}

TEST_F(FileChooserTest, AFileThatIsNotDeletedIsSaidSoAndKeepsItsEntry) {
    const TestTrash trash;
    struct Case {
        const char* prepare; // what "terzo.dat" becomes
        const char* message;
    };
    const Case cases[] = {
        {"missing", "Errore: il file terzo.dat non e' stato cancellato, non esiste !"},
        {"folder", "Errore: il file terzo.dat non e' stato cancellato, e' una cartella !"},
    };
    for (const Case& c : cases) {
        // Both calls may fail, and their results are ignored: together they clear the name whether
        // a file or an empty folder holds it, so each case starts alike in whatever order they
        // stand.
        QFile::remove(QStringLiteral("terzo.dat"));
        QDir().rmdir(QStringLiteral("terzo.dat"));
        if (QByteArray(c.prepare) == "folder") {
            ASSERT_TRUE(QDir().mkdir(QStringLiteral("terzo.dat")));
        }
        redMessages.clear();
        clickFile();
        clickEntry(window->List2, QStringLiteral("terzo.dat"));
        dialogs.expectQuestion(true);
        window->Command36->click();
        EXPECT_EQ(redMessages, QStringList{QString::fromLatin1(c.message)});
        // The entry stays although the file is missing, because only a successful deletion takes
        // it out of the list.
        EXPECT_EQ(entries(window->List2), (QStringList{"conto", "altro.dat", "terzo.dat"}));
        EXPECT_EQ(QFileInfo(QStringLiteral("terzo.dat")).isDir(),
                  QByteArray(c.prepare) == "folder");
        EXPECT_EQ(trash.entries(), QStringList());
        // Closes the chooser, so that the click at the head of the next round opens it rather than
        // closing it.
        clickFile();
    }
}

TEST_F(FileChooserTest, AFileInAFolderTheUserMayNotChangeStaysAndIsListed) {
    // Permissions do not hold the superuser back, so the refusal could not be produced.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root deletes in every folder";
    const TestTrash trash;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("chiusa")));
    dir.write(QStringLiteral("chiusa/conto.dat"), "x");
    // Deleting a file needs write permission on its folder, not on the file. Reading and entering
    // stay allowed, so the file can still be found.
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("chiusa"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Added by hand, as the configuration does not name it; this makes the fourth entry counted
    // below.
    window->List2->addItem(QStringLiteral("chiusa/conto.dat"));
    clickFile();
    clickEntry(window->List2, QStringLiteral("chiusa/conto.dat"));
    dialogs.expectQuestion(true);
    window->Command36->click();
    EXPECT_EQ(
        redMessages,
        QStringList{"Errore: il file chiusa/conto.dat non e' stato cancellato, permesso negato !"});
    EXPECT_TRUE(QFile::exists(QStringLiteral("chiusa/conto.dat")));
    EXPECT_EQ(entries(window->List2).size(), 4);
    EXPECT_EQ(trash.entries(), QStringList());
    // Given back so that the test folder can be emptied afterwards.
    QFile::setPermissions(QStringLiteral("chiusa"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FileChooserTest, AFileNameWithAControlCharacterIsNotOpenedInEitherMode) {
    // Names a file of the system may have; "conto" and "note.txt" are what they would be cut to.
    const QByteArray bank = bankFileOf({{"05/03/01", "affitto", "-30000"}});
    dir.write(QStringLiteral("conto\n.dat"), bank);
    dir.write(QStringLiteral("note\t.txt"), "Verdi 06 999\r\n");
    dir.write(QStringLiteral("conto\x01"), bank);
    const auto before = folderSnapshot(dir.path());
    const QString message =
        QStringLiteral("Il nome del file ha caratteri di controllo, non lo apro !");
    struct Case {
        bool textMode;
        QString name;
    };
    const Case cases[] = {
        {false, QStringLiteral("conto\n.dat")},
        {false, QStringLiteral("conto\x01")},
        {true, QStringLiteral("note\t.txt")},
    };
    for (const Case& c : cases) {
        // The label toggles the mode, so it is clicked only when the case needs the other one. The
        // bank cases come first, and just the last case switches.
        if ((window->state.fileMode == 1) != c.textMode)
            click(window->Label3); // "Banca" <-> "Testi"
        const QString bankFile = window->state.bankFileName;
        const QString textFile = window->state.textFileName;
        redMessages.clear();
        clickFile();
        window->Command34->click(); // the folder's files
        doubleClickEntry(window->File1, c.name);
        EXPECT_EQ(redMessages, QStringList{message}) << c.name.toStdString();
        EXPECT_EQ(window->state.bankFileName, bankFile);
        EXPECT_EQ(window->state.textFileName, textFile);
        // A refused name leaves the chooser open for another choice, which is why "esci" has to
        // close it before the next round.
        EXPECT_TRUE(window->Picture5->isVisible());
        window->Command37->click(); // "esci"
    }

    // Nor is such an entry of the default lists, wherever it came from.
    click(window->Label3);
    window->List2->addItem(QStringLiteral("conto\t.dat"));
    redMessages.clear();
    clickFile();
    doubleClickEntry(window->List2, QStringLiteral("conto\t.dat"));
    EXPECT_EQ(redMessages, QStringList{message});
    // Still the file that was current before, and the snapshot below shows that no file was made
    // under a shortened name.
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("conto"));
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

TEST_F(FileChooserTest, AFolderNameWithAControlCharacterIsNotOpened) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("cartella\nnuova")));
    dir.write(QStringLiteral("cartella\nnuova/conto.dat"), "x");
    const QString here = QDir(dir.path()).canonicalPath();
    clickFile();
    window->Command34->click();
    // The indent is worked out as for "altrove" above. The line break is part of the entry's text
    // and has to match as well.
    const int depth = int(here.count(QLatin1Char('/'))) + 1;
    doubleClickEntry(window->Dir1,
                     QString(2 * depth, QLatin1Char(' ')) + QStringLiteral("cartella\nnuova"));
    EXPECT_EQ(redMessages,
              QStringList{"Il nome della cartella ha caratteri di controllo, non la apro !"});
    // Both lists stay on the old folder, so folder and files still belong together after the
    // refusal.
    EXPECT_EQ(window->Dir1->path(), here);
    EXPECT_EQ(window->File1->path(), here);
    EXPECT_TRUE(window->Picture5->isVisible());
}

} // namespace
} // namespace zorb::test
