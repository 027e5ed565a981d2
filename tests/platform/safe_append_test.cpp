/*
 * Checks that appendToFile either adds exactly the given bytes at the end or leaves things as they
 * were, with no file left behind if there was none. Failures come from three sources: a fault set
 * for a chosen step, a file size limit that stops the write part way, and names that cannot be
 * opened as files. Each AppendResult is also passed to appendFailureText to check the message
 * shown for it.
 */
#include "platform/clock.h"
#include "platform/folder_lock.h"
#include "platform/safe_append.h"

#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>

namespace zorb::test {
namespace {

using Step = AppendResult::Step;

// An open last line, an LF-only line and an empty one: none of it may move.
const QByteArray oldBytes = "Rossi 06 111\r\n\r\nBianchi 02 222\nNeri 0444";
// Starts with its own line break because the old bytes end without one. It is 17 bytes long, a
// size the full-disk test relies on.
const QByteArray newBytes = "\r\nGialli 06 444\r\n";

SystemClock lockClock; // no lock is ever held elsewhere here: nothing waits

// The lock is a local, so it is held until the append has returned its result.
AppendResult appendLocked(const QString& name, const QByteArray& bytes) {
    const FolderLock lock(name, lockClock);
    return appendToFile(lock, name, bytes);
}

class SafeAppend : public ::testing::Test {
protected:
    // The fault is set through a free function and outlives the fixture, so it is cleared here
    // even when a test stops early.
    void TearDown() override { setAppendFaultForTesting(Step::None); }

    TempDir dir;
};

TEST_F(SafeAppend, TheBytesGoAtTheEndAndNothingElseChanges) {
    QByteArray allBytes;
    // An int counter is needed: an 8-bit one could never reach 256 and the loop would not end. The
    // zero byte is included, so an append that treated the data as a C string would be caught.
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    // 3145735 bytes: large, and not a round multiple of a block size.
    const QByteArray large(3 * 1024 * 1024 + 7, 'x');
    const QByteArray appended[] = {newBytes, allBytes, large, QByteArray()};
    for (const QByteArray& bytes : appended) {
        SCOPED_TRACE(bytes.size());
        // Puts the file back to the old bytes, since each expected content is built from them
        // alone.
        dir.write(QStringLiteral("note.txt"), oldBytes);
        const AppendResult result = appendLocked(QStringLiteral("note.txt"), bytes);
        ASSERT_TRUE(result.ok()) << int(result.failedAt) << " errno " << result.error;
        EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), oldBytes + bytes);
        EXPECT_EQ(appendFailureText(QStringLiteral("note.txt"), result), QString());
    }

    // Two appends in a row: the second must start where the first ended.
    dir.write(QStringLiteral("note.txt"), oldBytes);
    ASSERT_TRUE(appendLocked(QStringLiteral("note.txt"), newBytes).ok());
    ASSERT_TRUE(appendLocked(QStringLiteral("note.txt"), allBytes).ok());
    EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), oldBytes + newBytes + allBytes);
}

TEST_F(SafeAppend, AMissingFileIsMadeWithTheBytes) {
    ASSERT_TRUE(appendLocked(QStringLiteral("nuovo.txt"), newBytes).ok());
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo.txt")), newBytes);

    ASSERT_TRUE(QDir().mkdir(QStringLiteral("dati")));
    // The first name was relative to the current folder; this one is absolute and lies in a
    // subfolder.
    const QString absolute = dir.path() + QStringLiteral("/dati/nuovo.txt");
    ASSERT_TRUE(appendLocked(absolute, newBytes).ok());
    EXPECT_EQ(fileBytes(absolute), newBytes);
}

// The table also runs each step against a file that does not exist yet: the append made it,
// so a failure takes it away again.
TEST_F(SafeAppend, AFailingStepLeavesTheFileAsItWasOrNoFile) {
    const Step steps[] = {Step::Open, Step::Write, Step::Flush};
    for (const Step step : steps) {
        for (const bool fileExists : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "step " << int(step) << ", file exists " << fileExists);
            // Clears what the previous round left, so that the missing-file case really starts
            // without a file.
            QFile::remove(QStringLiteral("note.txt"));
            if (fileExists)
                dir.write(QStringLiteral("note.txt"), oldBytes);
            setAppendFaultForTesting(step);
            const AppendResult result = appendLocked(QStringLiteral("note.txt"), newBytes);
            // Switched off before the checks, so the fault covers this one append only.
            setAppendFaultForTesting(Step::None);

            EXPECT_EQ(result.failedAt, step);
            EXPECT_EQ(result.error, EIO);
            if (fileExists)
                EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), oldBytes);
            else
                EXPECT_FALSE(QFileInfo::exists(QStringLiteral("note.txt")));
            EXPECT_EQ(appendFailureText(QStringLiteral("note.txt"), result),
                      QStringLiteral("Errore: il file note.txt non e' stato scritto !"));
        }
    }
}

// The disk fills part way through the bytes: the part that was written is cut off again.
TEST_F(SafeAppend, AFullDiskLeavesTheFileAsItWasOrNoFile) {
    for (const bool fileExists : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "file exists " << fileExists);
        QFile::remove(QStringLiteral("note.txt"));
        const QByteArray before = fileExists ? oldBytes : QByteArray();
        if (fileExists)
            dir.write(QStringLiteral("note.txt"), before);
        AppendResult result;
        bool limited = false;
        {
            // The limit falls 3 bytes short of the full result. With the 40 old bytes it is 54,
            // without a file it is 14, so in both cases 14 of the 17 new bytes fit before the
            // write fails. The block ends the limit before the checks run.
            const FileSizeLimit limit(before.size() + newBytes.size() - 3);
            limited = limit.set();
            result = appendLocked(QStringLiteral("note.txt"), newBytes);
        }
        ASSERT_TRUE(limited);
        EXPECT_EQ(result.failedAt, Step::Write);
        // Exceeding a process's file size limit gives EFBIG, and the message expected below
        // reports it as a full disk.
        EXPECT_EQ(result.error, EFBIG);
        if (fileExists)
            EXPECT_EQ(fileBytes(QStringLiteral("note.txt")), oldBytes);
        else
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("note.txt")));
        EXPECT_EQ(appendFailureText(QStringLiteral("note.txt"), result),
                  QStringLiteral("Errore: il file note.txt non e' stato scritto, disco pieno !"));
    }
}

TEST_F(SafeAppend, ANameThatIsNoFileFailsAndMakesNothing) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
    struct Case {
        QString name;
        // The name expected in the message: the folder part is dropped from manca/note.txt, but
        // cartella/ keeps its trailing slash.
        QString named;
    };
    const Case cases[] = {
        {QStringLiteral("cartella"), QStringLiteral("cartella")},
        {QStringLiteral("cartella/"), QStringLiteral("cartella/")},
        {QStringLiteral("manca/note.txt"), QStringLiteral("note.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const AppendResult result = appendLocked(c.name, newBytes);
        EXPECT_EQ(result.failedAt, Step::Open);
        EXPECT_TRUE(QFileInfo(QStringLiteral("cartella")).isDir());
        EXPECT_TRUE(QDir(QStringLiteral("cartella")).isEmpty());
        // The missing parent folder must not be created on the way to the failure.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("manca")));
        EXPECT_EQ(appendFailureText(c.name, result),
                  QStringLiteral("Errore: il file %1 non e' stato scritto !").arg(c.named));
    }
}

} // namespace
} // namespace zorb::test
