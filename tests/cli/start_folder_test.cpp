/*
 * Checks which folder the program starts in and what it creates there. The work is in two steps:
 * startFolderOf decides from a StartPlace alone, without needing the paths to exist, and
 * enterStartFolder then makes the folder and turns it into the current one. FirstStartTest joins
 * both steps to a real window, in a temporary home. Because the current folder and the environment
 * belong to the whole process, the order of set-up matters there.
 */
#include "cli/start_folder.h"
#include "cli/start_folder_setup.h"

#include "bank/bank_file.h"
#include "support/fake_clock.h"
#include "support/started_window.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

using Make = StartFolder::Make;

TEST(StartFolderOf, ChoosesTheFolderAndWhatToMake) {
    struct Case {
        const char* what;
        StartPlace place;
        QString folder;
        Make make;
        bool wrong = false;
    };
    const QString cwd = QStringLiteral("/home/anna/lavoro");
    const QString home = QStringLiteral("/home/anna");
    // Builds a place with the same current folder and home for each row, so that a row states just
    // what differs.
    auto place = [&](bool cwdConfig, const QString& dataHome, bool dataConfig,
                     const QString& dir = {}, EntryKind kind = EntryKind::Missing,
                     bool demo = false) {
        return StartPlace{cwd, cwdConfig, home, dataHome, dataConfig, dir, kind, demo};
    };
    // The rows fix an order of precedence: the demo first, then a folder named, then a zorb.cfg in
    // the current folder, then the data folder. Relative names are joined to the current folder,
    // so conti/2026 becomes /home/anna/lavoro/conti/2026, and a closing slash is dropped. For the
    // demo the folder is just the parent in which a numbered one will be made.
    const Case cases[] = {
        {"from the menu, first start", place(false, {}, false), home + "/.local/share/zorb",
         Make::FirstStart},
        {"from the menu, again", place(false, {}, true), home + "/.local/share/zorb",
         Make::Nothing},
        {"XDG_DATA_HOME", place(false, "/dati/", false), "/dati/zorb", Make::FirstStart},
        {"a relative XDG_DATA_HOME is ignored", place(false, "dati", false),
         home + "/.local/share/zorb", Make::FirstStart},
        {"a zorb.cfg here wins", place(true, {}, false), cwd, Make::Nothing},
        {"a folder named, missing", place(true, {}, true, "conti/2026"), cwd + "/conti/2026",
         Make::Folder},
        {"a folder named, there", place(false, {}, false, "/srv/c/", EntryKind::Folder), "/srv/c",
         Make::Nothing},
        {"a file named", place(false, {}, false, "conto.dat", EntryKind::Other), cwd + "/conto.dat",
         Make::Nothing, true},
        {"demo, even beside a zorb.cfg", place(true, {}, true, {}, EntryKind::Missing, true),
         home + "/.local/share", Make::Demo},
        {"demo under XDG_DATA_HOME", place(false, "/dati", false, {}, EntryKind::Missing, true),
         "/dati", Make::Demo},
        {"no home at all",
         StartPlace{cwd, false, {}, {}, false, {}, EntryKind::Missing, false},
         {},
         Make::Nothing,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartFolder start = startFolderOf(c.place);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.make, c.make);
        EXPECT_EQ(start.wrong.isEmpty(), !c.wrong);
    }
}

// Each demo gets a folder of its own; one already there is left as it is.
TEST(EnterStartFolder, MakesANewDemoFolderEachTime) {
    TempDir dir;
    // Number 1 is already taken, so the two demos below must get 2 and 3.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("zorb-demo-1")));
    dir.write(QStringLiteral("zorb-demo-1/mio.txt"), "mio");
    FakeClock clock;
    const StartFolder demo{dir.path(), Make::Demo};
    const StartedFolder first = enterStartFolder(demo, clock);
    EXPECT_EQ(first.failure, QString());
    EXPECT_EQ(first.folder, dir.path() + "/zorb-demo-2");
    EXPECT_EQ(QDir::currentPath(), first.folder);
    const Folder demoFiles = folderAt(QStringLiteral(ZORB_DEMO_DIR));
    // Guards the comparison below, which would also hold between two empty folders.
    EXPECT_TRUE(demoFiles.count(QStringLiteral("zorb.cfg")));
    EXPECT_EQ(folderAt(first.folder), demoFiles);
    EXPECT_EQ(enterStartFolder(demo, clock).folder, dir.path() + "/zorb-demo-3");
    EXPECT_EQ(folderAt(dir.path() + "/zorb-demo-1"), (Folder{{"mio.txt", "mio"}}));
}

// A folder named is made when missing, with nothing in it; an existing one is left alone.
TEST(EnterStartFolder, MakesANamedFolderAndNothingInIt) {
    TempDir dir;
    FakeClock clock;
    // Two levels are missing here, so the parent has to be made as well.
    const QString folder = dir.path() + "/conti/2026";
    EXPECT_EQ(enterStartFolder({folder, Make::Folder}, clock).failure, QString());
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(folderAt(folder), Folder());
    // A plain file stands where a parent folder is needed, so the folder can't be made and the
    // failure must say so.
    dir.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(
        enterStartFolder({dir.path() + "/file/sotto", Make::Folder}, clock).failure.isEmpty());
}

// Every entry under a folder, hidden ones too, with a file's bytes.
std::map<std::string, std::string> treeAt(const QString& root) {
    std::map<std::string, std::string> entries;
    // Without QDir::Hidden the walk would miss .local and with it all that a first start creates.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // Names are relative to the root, so the result doesn't depend on where the temporary
        // folder lies.
        const std::string name = QDir(root).relativeFilePath(info.filePath()).toStdString();
        entries[name] = info.isDir() ? "(folder)" : fileBytes(info.filePath()).toStdString();
    }
    return entries;
}

// HOME and XDG_DATA_HOME for one test; the test program's own come back after it.
class Environment {
public:
    // The old values are saved by the initialisers, before the body replaces them. XDG_DATA_HOME
    // is removed so that the data folder falls back to .local/share under the new home.
    Environment(const QString& home) : home_(qgetenv("HOME")), data_(qgetenv("XDG_DATA_HOME")) {
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_DATA_HOME");
    }
    ~Environment() {
        qputenv("HOME", home_);
        qputenv("XDG_DATA_HOME", data_);
    }

private:
    QByteArray home_;
    QByteArray data_;
};

// Started from the menu in an empty home, whose folder the window fixture makes current.
class FirstStartTest : public StartedWindowTest {
protected:
    // The folder must be made and entered before the base SetUp opens the window on the current
    // folder. The message box has to be expected before that too, since it appears during the
    // opening. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        const StartFolder start = startFolderOf(startPlaceOf({}, false));
        ASSERT_EQ(start.make, Make::FirstStart);
        const StartedFolder started = enterStartFolder(start, clock);
        ASSERT_EQ(started.failure, QString());
        folder = started.folder;
        // What the read of a register without movements says, as for any such register.
        dialogs.expectBox();
        StartedWindowTest::SetUp();
    }
    // The base class's dir exists before this member and outlives it, so the path is valid here,
    // and HOME is already changed when SetUp asks for the start place.
    Environment environment{dir.path()};
    QString folder;
};

TEST_F(FirstStartTest, MakesTheFolderShowsTheEmptyRegisterAndWritesNothingElse) {
    EXPECT_EQ(folder, dir.path() + "/.local/share/zorb");
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(row(1).join(QString()).trimmed(), QString());
    EXPECT_EQ(redMessages, QStringList());
    // Stops the test before the index below could go past the end.
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0].text,
              QStringLiteral("Il file conto.dat non contiene dati, inseriscili e Salva ! "));
    // The whole tree is compared, so one extra file or folder anywhere under the home fails the
    // test.
    const std::map<std::string, std::string> expected = {
        {".local", "(folder)"},
        {".local/share", "(folder)"},
        {".local/share/zorb", "(folder)"},
        {".local/share/zorb/conto.dat", newBankHeader().toStdString()},
        {".local/share/zorb/note.txt", ""},
        {".local/share/zorb/zorb.cfg", firstConfiguration().toStdString()},
    };
    EXPECT_EQ(treeAt(dir.path()), expected);
}

} // namespace
} // namespace zorb::test
