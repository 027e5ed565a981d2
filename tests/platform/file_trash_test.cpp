/*
 * Checks that deleting a file moves it to the trash where that works and removes it where it does
 * not, with the outcome telling which. Each test writes into a temporary folder, sets up a test
 * trash, deletes by relative name and then looks at three places: the old name, the trash and the
 * working folder. Links, overlong names and a trash on another disk are the cases where the two
 * outcomes part.
 */
#include "platform/file_trash.h"

#include "support/qt_print.h"
#include "support/temp_dir.h"
#include "support/test_trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb::test {
namespace {

using Outcome = FileDeletion::Outcome;

// lstat looks at the entry itself, so a link to nothing still counts as there; stat would follow
// it and report it missing.
bool entryExists(const QString& name) {
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0;
}

// readlink writes no closing null and returns the length, so the buffer is cut to that. A failure
// gives an empty text.
QByteArray linkText(const QString& link) {
    QByteArray text(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text.data(), text.size());
    text.truncate(n < 0 ? 0 : n);
    return text;
}

QString here(const QString& name) {
    return QDir::currentPath() + QLatin1Char('/') + name;
}

class FileTrash : public ::testing::Test {
protected:
    // Nothing but what the test wrote is left in the working folder: Qt alone, finding no
    // trash, would make files/ and info/ here.
    void expectFolderHolds(const QStringList& names) const {
        // Hidden and system entries are listed too, so that stray files and broken links show. The
        // list comes sorted by name, so the expected names must be given in that order.
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            names);
    }

    TempDir dir;
};

TEST_F(FileTrash, AFileGoesToTheTrashNamingItsPlaceAndTheSameNameAgainKeepsBoth) {
    const QString name = QStringLiteral("conto 2001.dat");
    for (const bool dataFolderThere : {true, false}) { // a new account has none yet
        SCOPED_TRACE(dataFolderThere);
        // A new trash for each round keeps the first round's two files out of the second round's
        // count.
        const TestTrash trash;
        if (dataFolderThere) {
            // The folder is made after the trash, whose set-up decides what XDG_DATA_HOME points
            // to in this test.
            ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
        }
        std::set<QByteArray> expected;
        // The same name is written and deleted twice with different contents, so a second file
        // that replaced the first in the trash would leave one entry instead of two.
        for (const QByteArray bytes : {"primo", "secondo"}) {
            dir.write(name, bytes);
            EXPECT_EQ(deleteFile(name).outcome, Outcome::Trashed);
            EXPECT_FALSE(entryExists(name));
            expected.insert(bytes);
        }
        const QStringList trashed = trash.trashedFrom(here(name));
        ASSERT_EQ(trashed.size(), 2) << trash.entries().join(u' ').toStdString();
        // Sets are compared because the trash picks the names of its entries, so their order says
        // nothing about which file came first.
        std::set<QByteArray> found;
        for (const QString& entry : trashed)
            found.insert(fileBytes(trash.folder() + QStringLiteral("/files/") + entry));
        EXPECT_EQ(found, expected);
        expectFolderHolds({});
    }
}

TEST_F(FileTrash, ALinkGoesToTheTrashItselfAndWhatItNamesStays) {
    dir.write(QStringLiteral("conto.dat"), "registro");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
    struct Case {
        const char* target;
        Outcome outcome; // Qt looks through a link, so one to nothing cannot be trashed
    };
    const Case cases[] = {
        {"conto.dat", Outcome::Trashed},
        {"cartella", Outcome::Trashed},
        {"manca", Outcome::Removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const TestTrash trash;
        ASSERT_EQ(::symlink(c.target, "legame"), 0);
        EXPECT_EQ(deleteFile(QStringLiteral("legame")).outcome, c.outcome);
        EXPECT_FALSE(entryExists(QStringLiteral("legame")));
        const QStringList trashed = trash.trashedFrom(here(QStringLiteral("legame")));
        if (c.outcome == Outcome::Trashed) {
            ASSERT_EQ(trashed.size(), 1);
            const QString inTrash = trash.folder() + QStringLiteral("/files/") + trashed[0];
            // The entry in the trash must still be a link with the same text; a copy of what it
            // names would pass a check on contents alone.
            EXPECT_TRUE(QFileInfo(inTrash).isSymLink());
            EXPECT_EQ(linkText(inTrash), c.target);
        } else {
            EXPECT_EQ(trash.entries(), QStringList());
        }
        // Deleting the link must leave its target alone, whether that is a file or a folder, in
        // all three rounds.
        EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), "registro");
        EXPECT_TRUE(QFileInfo(QStringLiteral("cartella")).isDir());
        expectFolderHolds({"cartella", "conto.dat"});
    }
}

TEST_F(FileTrash, WhereTheTrashCannotTakeTheFileItIsRemoved) {
    struct Case {
        bool noTrash;
        QString name;
    };
    // The long name can itself be written where names may have 255 bytes, but 250 characters and
    // the 15 of "-0001.trashinfo" make 265.
    const Case cases[] = {
        {true, QStringLiteral("conto.dat")},
        // No room for NAME-0001.trashinfo: Qt would try new names for ever.
        {false, QString(250, QLatin1Char('x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noTrash);
        TestTrash trash;
        if (c.noTrash)
            trash.makeImpossible();
        dir.write(c.name, "registro");
        EXPECT_EQ(deleteFile(c.name).outcome, Outcome::Removed);
        EXPECT_FALSE(entryExists(c.name));
        EXPECT_EQ(trash.entries(), QStringList());
        expectFolderHolds({});
    }
}

// Qt renames into the trash and never copies: a trash on another disk cannot take the file.
TEST_F(FileTrash, AFileTheTrashIsNotOnTheDiskOfIsRemoved) {
    struct stat shm {
    }, work{};
    // Two paths lie on the same file system when their st_dev is equal, and then a rename would
    // work and the test would prove nothing. It is skipped as well where the folder is missing or
    // cannot be written.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(".", &work) != 0 || shm.st_dev == work.st_dev ||
        ::access("/dev/shm", W_OK | X_OK) != 0)
        GTEST_SKIP() << "no other disk at /dev/shm to put the trash on";
    const TestTrash trash(QStringLiteral("/dev/shm"));
    dir.write(QStringLiteral("conto.dat"), "registro");
    EXPECT_EQ(deleteFile(QStringLiteral("conto.dat")).outcome, Outcome::Removed);
    EXPECT_FALSE(entryExists(QStringLiteral("conto.dat")));
    EXPECT_EQ(trash.entries(), QStringList());
    expectFolderHolds({});
}

} // namespace
} // namespace zorb::test
