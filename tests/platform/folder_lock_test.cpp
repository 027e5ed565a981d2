#include "platform/folder_lock.h"
#include "platform/safe_replace.h"

#include "support/fake_clock.h"
#include "support/folder_locks.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

namespace zorb::test {
namespace {

const QByteArray oldBytes = "contenuto di prima\r\n";
const QByteArray newBytes = "contenuto nuovo\r\n";

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override { dir.write(QStringLiteral("banca.dat"), oldBytes); }

    TempDir dir;
    FakeClock clock;
};

// The write waits with the events running, gives up past the wait, writes nothing, and says
// why; the next write once the other program is done goes through.
TEST_F(FolderLockTest, ALockHeldElsewhereMakesTheWriteWaitThenGiveUp) {
    FolderLockHolder other(dir.path());
    ASSERT_TRUE(other.held());
    int eventsDuringTheWait = 0;
    clock.onWait = [&] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { ++eventsDuringTheWait; }, Qt::QueuedConnection);
    };
    const QDateTime start = clock.current;

    const WriteOutcome outcome = replaceWholeFile(clock, QStringLiteral("banca.dat"), newBytes);

    EXPECT_EQ(outcome.failure,
              QStringLiteral("Errore: il file banca.dat e' in uso, non e' stato scritto !"));
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
    EXPECT_GE(start.msecsTo(clock.current), FolderLock::waitMilliseconds);
    EXPECT_LE(start.msecsTo(clock.current), FolderLock::waitMilliseconds + 100);
    EXPECT_EQ(eventsDuringTheWait, clock.waits);

    // The given-up wait lets go of the lock as soon as it gets it.
    other.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folderLockedElsewhere(dir.path()); }));
    clock.onWait = nullptr;
    const WriteOutcome after = replaceWholeFile(clock, QStringLiteral("banca.dat"), newBytes);
    EXPECT_EQ(after.failure, QString());
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
}

// Let go during the wait, the lock is taken and the write goes through at once.
TEST_F(FolderLockTest, ALockLetGoDuringTheWaitIsTaken) {
    FolderLockHolder other(dir.path());
    ASSERT_TRUE(other.held());
    // The waiting thread needs a moment after the release; real waits give it that.
    clock.onWait = [&] {
        if (clock.waits == 10)
            other.release();
        if (clock.waits > 10)
            ::usleep(1000);
    };
    const FolderLock lock(QStringLiteral("banca.dat"), clock);
    EXPECT_EQ(lock.state(), FolderLock::State::Held);
    EXPECT_GE(clock.waits, 10);
    EXPECT_LT(clock.waits, FolderLock::waitMilliseconds / 2);
    EXPECT_TRUE(replaceFile(lock, QStringLiteral("banca.dat"), newBytes).ok());
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
}

// Where the file system has no locks the write goes ahead as before, and says nothing.
TEST_F(FolderLockTest, WithoutLocksTheWriteGoesAheadQuietly) {
    setFolderLocksUnsupportedForTesting(true);
    const FolderLock lock(QStringLiteral("banca.dat"), clock);
    const ReplaceResult result = replaceFile(lock, QStringLiteral("banca.dat"), newBytes);
    setFolderLocksUnsupportedForTesting(false);
    EXPECT_EQ(lock.state(), FolderLock::State::Unsupported);
    EXPECT_EQ(lock.failureText(QStringLiteral("banca.dat")), QString());
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
    EXPECT_EQ(clock.waits, 0);
}

// Two writers of one process are two programs to the lock: the second waits for the first.
TEST_F(FolderLockTest, TheLockIsTheFoldersWhateverFileIsWritten) {
    const FolderLock first(QStringLiteral("banca.dat"), clock);
    ASSERT_EQ(first.state(), FolderLock::State::Held);
    const FolderLock second(QStringLiteral("altro.txt"), clock);
    EXPECT_EQ(second.state(), FolderLock::State::Busy);
    EXPECT_EQ(second.folderDescriptor(), -1);
}

} // namespace
} // namespace zorb::test
