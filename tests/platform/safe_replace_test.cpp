/*
 * Checks that replacing a file through a temporary one either puts the whole new content in place
 * or leaves the old file as it was. Most tests go through replaceLocked, which takes the folder
 * lock and calls replaceFile, and then look at the bytes, the mode and the temporary files left on
 * the disk. Failures come from a fault set for one step or from real conditions such as a size
 * limit, a read-only folder or a link loop. Files are named both relative to the current directory
 * and through dir.path(), so the two must be the same folder.
 */
#include "platform/clock.h"
#include "platform/folder_lock.h"
#include "platform/safe_replace.h"
#include "platform/safe_replace_testing.h"

#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb::test {
namespace {

using Step = ReplaceResult::Step;

// The old content is the longer of the two: new bytes written over it without cutting the file
// would leave a tail, and the comparison with newBytes would fail.
const QByteArray oldBytes = "I0GO 2    vecchio contenuto da non perdere\r\n";
const QByteArray newBytes = "nuovo contenuto\r\n";

// The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type that
// st_mode also holds. stat follows links, so for a link this is the mode of the file it names.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Unlike the mode given when a file is created, chmod's is not reduced by the umask, so the file
// gets exactly these bits. A failed ASSERT leaves only this helper; the calling test goes on.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The umask can only be read by setting it, so it is cleared and put back at once. It belongs to
// the whole process: a file created by another thread in between would get no mask.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A failure path that forgets a descriptor leaks one per failed save.
int openDescriptors() {
    // The process has descriptors of its own, so the number only means something against one taken
    // earlier. QDir::System brings in the entries that lead to pipes, sockets and the like, which
    // QDir::Files alone leaves out.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

SystemClock lockClock; // no lock is ever held elsewhere here: nothing waits

// The lock is a local, so it is held until replaceFile has its result and released on return. Its
// state is not looked at here: a lock that failed is passed on too, and replaceFile has to report
// that itself.
ReplaceResult replaceLocked(const QString& target, const QByteArray& content) {
    const FolderLock lock(target, lockClock);
    return replaceFile(lock, target, content);
}

class SafeReplace : public ::testing::Test {
protected:
    // The fault is global and would outlive the test. The tests clear it themselves, but TearDown
    // also runs after a failed ASSERT has left the test early.
    void TearDown() override { setReplaceFaultForTesting(Step::None); }

    // Follows links, so a link to a missing file counts as not existing; tests that care about the
    // link itself ask isSymLink.
    bool exists(const QString& name) const { return QFileInfo::exists(dir.path() + '/' + name); }

    TempDir dir;
};

TEST_F(SafeReplace, NewFileGetsTheContentAndTheDefaultMode) {
    const ReplaceResult result = replaceLocked(QStringLiteral("nuovo.txt"), newBytes);
    ASSERT_TRUE(result.ok()) << int(result.failedAt) << " errno " << result.error;
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo.txt")), newBytes);
    // With a umask of 022 this is 0666 & ~022 = 0644, what a plain create would give. A temporary
    // file made private to its owner and renamed as it is would fail here.
    EXPECT_EQ(modeOf(QStringLiteral("nuovo.txt")), 0666 & ~currentUmask());
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
}

TEST_F(SafeReplace, ExistingFileGetsTheNewContentAndKeepsItsMode) {
    // Modes that creation alone would not give: under a umask of 022 a file asked for with 0660
    // comes out as 0640, so the mode has to be set explicitly. All of them let the owner write,
    // because a read-only target is refused.
    const mode_t modes[] = {0600, 0640, 0644, 0660, 0755, 0604};
    for (mode_t mode : modes) {
        SCOPED_TRACE(mode);
        dir.write(QStringLiteral("banca.dat"), oldBytes);
        setMode(QStringLiteral("banca.dat"), mode);
        ASSERT_TRUE(replaceLocked(QStringLiteral("banca.dat"), newBytes).ok());
        EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
        EXPECT_EQ(modeOf(QStringLiteral("banca.dat")), mode);
        EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
    }
}

TEST_F(SafeReplace, EveryByteArrivesWhateverTheSize) {
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    QByteArray large;
    // Each round adds the 256 byte values and the round's number in decimal, 257 bytes for round 0
    // and 258 for round 10. The blocks therefore differ, and a lost or swapped piece of the
    // content cannot go unnoticed.
    for (int i = 0; large.size() < 3 * 1024 * 1024 + 7; ++i)
        large.append(allBytes).append(QByteArray::number(i));
    // Empty content is a valid replacement: the target must end with no bytes, not keep the old
    // ones.
    const QByteArray contents[] = {QByteArray(), allBytes, large};
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.size());
        dir.write(QStringLiteral("testo.txt"), oldBytes);
        ASSERT_TRUE(replaceLocked(QStringLiteral("testo.txt"), content).ok());
        EXPECT_EQ(fileBytes(QStringLiteral("testo.txt")), content);
    }
}

TEST_F(SafeReplace, PathInAnotherFolderIsReplacedThereWithTheTemporaryFileBesideIt) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("dati")));
    dir.write(QStringLiteral("dati/banca.dat"), oldBytes);
    const QString absolute = dir.path() + QStringLiteral("/dati/banca.dat");
    const QString targets[] = {QStringLiteral("dati/banca.dat"), absolute};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        // The target's own name is part of the content, so the second round cannot pass on what
        // the first one left in the same file.
        ASSERT_TRUE(replaceLocked(target, newBytes + target.toUtf8()).ok());
        EXPECT_EQ(fileBytes(absolute), newBytes + target.toUtf8());
        EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
        EXPECT_EQ(temporaryFilesIn(QStringLiteral("dati")), QStringList());
    }
}

// Every step that fails leaves the old file (or no file) and no temporary file; the table
// also runs each step against a target that does not exist yet.
TEST_F(SafeReplace, AFailingStepBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
    // In the order of the replacement. FlushDirectory is not among them because the new content is
    // already in place by then; the next test covers it.
    const Step steps[] = {Step::Target,      Step::CreateTemp, Step::Write,
                          Step::Permissions, Step::Flush,      Step::Rename};
    // Taken once, before the first round, so a descriptor lost in one round shows there and in the
    // rounds after it.
    const int descriptorsBefore = openDescriptors();
    for (Step step : steps) {
        for (bool targetExists : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "step " << int(step) << ", target exists " << targetExists);
            // The round before may have left the old file, and a round without a target must start
            // with none.
            QFile::remove(QStringLiteral("banca.dat"));
            if (targetExists) {
                dir.write(QStringLiteral("banca.dat"), oldBytes);
                // Under a umask of 022 a newly created file would get 0644, so finding 0640
                // afterwards also tells that the old file was not made again.
                setMode(QStringLiteral("banca.dat"), 0640);
            }
            setReplaceFaultForTesting(step);
            const ReplaceResult result = replaceLocked(QStringLiteral("banca.dat"), newBytes);
            setReplaceFaultForTesting(Step::None);

            EXPECT_FALSE(result.ok());
            EXPECT_EQ(result.failedAt, step);
            // The injected fault gives EIO at every step, also where a real failure would give
            // another number.
            EXPECT_EQ(result.error, EIO);
            EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
            if (targetExists) {
                EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
                EXPECT_EQ(modeOf(QStringLiteral("banca.dat")), mode_t(0640));
            } else {
                EXPECT_FALSE(exists(QStringLiteral("banca.dat")));
            }
            EXPECT_EQ(openDescriptors(), descriptorsBefore);
        }
    }
}

// After the rename the new content is in place: the failure is still reported, with its own
// text, because the disk has not confirmed it.
TEST_F(SafeReplace, AFailedFolderFlushIsReportedThoughTheContentIsReplaced) {
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    setReplaceFaultForTesting(Step::FlushDirectory);
    const ReplaceResult result = replaceLocked(QStringLiteral("banca.dat"), newBytes);
    setReplaceFaultForTesting(Step::None);

    EXPECT_EQ(result.failedAt, Step::FlushDirectory);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), result),
              QStringLiteral("Errore: il file banca.dat e' scritto ma il disco non lo conferma !"));
}

TEST_F(SafeReplace, AFullDiskLeavesTheOldFile) {
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    const QByteArray tooLarge(4096, 'x');
    ReplaceResult result;
    bool limited = false;
    {
        // 4096 bytes run into the limit of 100, which gives EFBIG instead of ENOSPC; the failure
        // text treats both as a full disk. The limit ends with this block, before the checks,
        // because it could also cut what the test framework writes about a failure.
        const FileSizeLimit limit(100);
        limited = limit.set();
        result = replaceLocked(QStringLiteral("banca.dat"), tooLarge);
    }
    ASSERT_TRUE(limited);
    EXPECT_EQ(result.failedAt, Step::Write);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), result),
              QStringLiteral("Errore: il file banca.dat non e' stato scritto, disco pieno !"));
}

TEST_F(SafeReplace, AReadOnlyFolderRefusesTheTemporaryFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sola")));
    dir.write(QStringLiteral("sola/banca.dat"), oldBytes);
    // Read and search stay allowed, so the old file can still be read and the folder listed; only
    // making, renaming or removing entries is refused.
    setMode(QStringLiteral("sola"), 0555);
    const ReplaceResult result = replaceLocked(QStringLiteral("sola/banca.dat"), newBytes);
    // Kept in a variable, as the result is, so that no check stands between the two changes of
    // mode. An ASSERT leaving the test here would skip the one that makes the folder removable
    // again.
    const bool temporaryLeft = !temporaryFilesIn(QStringLiteral("sola")).isEmpty();
    setMode(QStringLiteral("sola"), 0755); // so the folder can be removed

    EXPECT_EQ(result.failedAt, Step::CreateTemp);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(fileBytes(QStringLiteral("sola/banca.dat")), oldBytes);
    EXPECT_FALSE(temporaryLeft);
    // The text names the file without its folder.
    EXPECT_EQ(replaceFailureText(QStringLiteral("sola/banca.dat"), result),
              QStringLiteral("Errore: il file banca.dat non e' stato scritto, permesso negato !"));
}

// The rename could replace a read-only file behind the user's back; it is refused as a write
// into it would be.
TEST_F(SafeReplace, AReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only file";
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    setMode(QStringLiteral("banca.dat"), 0444);
    const ReplaceResult result = replaceLocked(QStringLiteral("banca.dat"), newBytes);

    // Renaming needs write permission on the folder, not on the file, and this folder is writable:
    // the system would let the rename through. The refusal has to come from looking at the target
    // first, before a temporary file is made.
    EXPECT_EQ(result.failedAt, Step::Target);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
    EXPECT_EQ(modeOf(QStringLiteral("banca.dat")), mode_t(0444));
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
}

TEST_F(SafeReplace, TargetsThatAreNoFileFailCleanly) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
    const QString tempNamed = QStringLiteral(".zorb-0123456789abcdef.tmp");
    dir.write(tempNamed, oldBytes);
    // The name expected in the message is the last part of the path, banca.dat for
    // manca/banca.dat. With a slash at the end that part is empty, and the target is named as it
    // was given.
    struct Case {
        QString target;
        QString named;
    };
    const Case cases[] = {
        {QStringLiteral("cartella"), QStringLiteral("cartella")},
        {QStringLiteral("cartella/"), QStringLiteral("cartella/")},
        {QStringLiteral("manca/banca.dat"), QStringLiteral("banca.dat")},
        // A file named as a temporary one would be removed as a stale one by a later write.
        {tempNamed, tempNamed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // Unlike replaceFile this takes the clock, not a lock, and answers with a flag and a
        // finished text.
        const WriteOutcome outcome = replaceWholeFile(lockClock, c.target, newBytes);
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(outcome.failure,
                  QStringLiteral("Errore: il file %1 non e' stato scritto !").arg(c.named));
        EXPECT_TRUE(QFileInfo(QStringLiteral("cartella")).isDir());
        EXPECT_TRUE(QDir(QStringLiteral("cartella")).isEmpty());
        EXPECT_FALSE(exists(QStringLiteral("manca")));
        // A successful write into this folder would clear a file with such a name, as the stale
        // file test shows. It must survive every round, so a refused write removes nothing.
        EXPECT_EQ(fileBytes(tempNamed), oldBytes);
    }
}

// The link stays a link and the file it names gets the content, in its own folder.
TEST_F(SafeReplace, ALinkIsFollowedToTheFileItNames) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("altrove")));
    const QString real = dir.path() + QStringLiteral("/altrove/banca.dat");
    // The first argument is the text stored in the link and need not exist yet; banca.dat is first
    // written in the loop below.
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/banca.dat"), QStringLiteral("rel.dat")));
    ASSERT_TRUE(QFile::link(real, QStringLiteral("abs.dat")));
    // The second link is relative to its own folder, not to the current one.
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/ponte.dat"), QStringLiteral("catena.dat")));
    // So catena.dat leads to altrove/ponte.dat, which says banca.dat: read from altrove that is
    // the real file, read from the current folder it is a file that does not exist.
    ASSERT_TRUE(QFile::link(QStringLiteral("banca.dat"), QStringLiteral("altrove/ponte.dat")));
    for (const QString& link :
         {QStringLiteral("rel.dat"), QStringLiteral("abs.dat"), QStringLiteral("catena.dat")}) {
        SCOPED_TRACE(link.toStdString());
        dir.write(QStringLiteral("altrove/banca.dat"), oldBytes);
        setMode(real, 0600);
        ASSERT_TRUE(replaceLocked(link, newBytes).ok());
        // A rename onto the link's own name would put an ordinary file in its place, so the link
        // has to be resolved before the rename.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(fileBytes(real), newBytes);
        EXPECT_EQ(modeOf(real), mode_t(0600));
        EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
        EXPECT_EQ(temporaryFilesIn(QStringLiteral("altrove")), QStringList());
    }

    // A link to nowhere is not followed into a new file, wherever it points.
    QFile::remove(real);
    // A plain name that does not exist is created, as nuovo.txt is in the first test, but a link
    // whose file is gone gives ENOENT.
    const ReplaceResult dangling = replaceLocked(QStringLiteral("rel.dat"), newBytes);
    EXPECT_EQ(dangling.failedAt, Step::Target);
    EXPECT_EQ(dangling.error, ENOENT);
    EXPECT_FALSE(QFileInfo::exists(real));
    EXPECT_TRUE(QFileInfo(QStringLiteral("rel.dat")).isSymLink());
}

TEST_F(SafeReplace, ALinkLoopFailsCleanly) {
    ASSERT_TRUE(QFile::link(QStringLiteral("b.dat"), QStringLiteral("a.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.dat"), QStringLiteral("b.dat")));
    // Built here and not in replaceLocked so that its state can be seen. With links that only name
    // each other there is no final file, the lock fails, and replaceFile given that failed lock
    // must still answer with a failed Target step.
    const FolderLock lock(QStringLiteral("a.dat"), lockClock);
    EXPECT_EQ(lock.state(), FolderLock::State::Failed);
    EXPECT_EQ(lock.failureText(QStringLiteral("a.dat")),
              QStringLiteral("Errore: il file a.dat non e' stato scritto !"));
    const ReplaceResult result = replaceFile(lock, QStringLiteral("a.dat"), newBytes);
    EXPECT_EQ(result.failedAt, Step::Target);
    EXPECT_TRUE(QFileInfo(QStringLiteral("a.dat")).isSymLink());
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
}

// What killed writes left goes with the next write into the folder; what is not surely theirs
// stays: a link (never followed either), a file with another name as well, another user's,
// and any name that is not exactly theirs. Without locks, only one a day old goes.
TEST_F(SafeReplace, StaleTemporaryFilesGoAndNothingElseDoes) {
    dir.write(QStringLiteral("vittima.txt"), oldBytes);
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    const QString stale = QStringLiteral(".zorb-00000000000000aa.tmp");
    const QString old = QStringLiteral(".zorb-00000000000000bb.tmp");
    const QString link = QStringLiteral(".zorb-00000000000000cc.tmp");
    const QString twoNames = QStringLiteral(".zorb-00000000000000dd.tmp");
    // The exact form is .zorb-, sixteen lower case hex digits and .tmp. These miss it by the
    // prefix, by too few digits, by capitals and by a character after the end.
    const QString nearMisses[] = {QStringLiteral("zorb.tmp"), QStringLiteral(".zorb-00aa.tmp"),
                                  QStringLiteral(".zorb-00000000000000AA.tmp"),
                                  QStringLiteral(".zorb-00000000000000aa.tmp~")};
    // Runs twice. Making the symbolic and the hard link fails if the name is taken, so both must
    // be gone before the second call; the other files are simply written again.
    const auto leave = [&] {
        dir.write(stale, QByteArray(1000, 'z'));
        dir.write(old, QByteArray(10, 'z'));
        // The first entry leaves the access time alone, the second sets the modification time 25 *
        // 3600 = 90000 seconds back, an hour more than a day.
        const timespec dayAndMore[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 25 * 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(old).constData(), dayAndMore, 0), 0);
        ASSERT_TRUE(QFile::link(QStringLiteral("vittima.txt"), link));
        ASSERT_EQ(::link("vittima.txt", QFile::encodeName(twoNames).constData()), 0);
        for (const QString& name : nearMisses)
            dir.write(name, oldBytes);
    };
    const auto kept = [&] {
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(fileBytes(twoNames), oldBytes);
        EXPECT_EQ(fileBytes(QStringLiteral("vittima.txt")), oldBytes);
        for (const QString& name : nearMisses)
            EXPECT_EQ(fileBytes(name), oldBytes) << name.toStdString();
        EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
    };

    leave();
    ASSERT_TRUE(replaceLocked(QStringLiteral("banca.dat"), newBytes).ok());
    EXPECT_FALSE(exists(stale));
    EXPECT_FALSE(exists(old));
    kept();
    // The helper goes by the name, so the two links that had to be spared are still listed, while
    // the near misses are not.
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList({link, twoNames}));

    QFile::remove(link);
    QFile::remove(twoNames);
    // Back to the old bytes, or the last check in kept() would pass on what the first write left.
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    leave();
    setFolderLocksUnsupportedForTesting(true);
    const ReplaceResult unlocked = replaceLocked(QStringLiteral("banca.dat"), newBytes);
    // Put back before the ASSERT, which could leave the test: TearDown clears only the replace
    // fault, not this switch.
    setFolderLocksUnsupportedForTesting(false);
    ASSERT_TRUE(unlocked.ok());
    // Written a moment ago: without a lock it could belong to a write still going on, so its name
    // alone is not enough to remove it.
    EXPECT_TRUE(exists(stale));
    EXPECT_FALSE(exists(old));
    kept();
}

TEST_F(SafeReplace, AnotherUsersTemporaryFileIsNotRemoved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString theirs = QStringLiteral(".zorb-00000000000000ee.tmp");
    dir.write(theirs, oldBytes);
    // The ids need no account behind them, they only have to differ from root's. The name has the
    // exact form, so the owner is what spares this file.
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    ASSERT_TRUE(replaceLocked(QStringLiteral("banca.dat"), newBytes).ok());
    EXPECT_EQ(fileBytes(theirs), oldBytes);
}

// Root rewriting a user's file leaves it the user's, with its mode.
TEST_F(SafeReplace, TheReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    // Two different numbers, so that an owner and a group given in the wrong order would show. A
    // file newly made by root would normally belong to root.
    ASSERT_EQ(::chown("banca.dat", 65534, 65533), 0);
    setMode(QStringLiteral("banca.dat"), 0640);
    ASSERT_TRUE(replaceLocked(QStringLiteral("banca.dat"), newBytes).ok());
    struct stat st {};
    ASSERT_EQ(::stat("banca.dat", &st), 0);
    EXPECT_EQ(st.st_uid, uid_t(65534));
    EXPECT_EQ(st.st_gid, gid_t(65533));
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
}

TEST(ReplaceFailureText, SaysWhatWentWrongAndNamesTheFile) {
    struct Case {
        Step step;
        int error;
        QString expected;
    };
    // The error picks the text: no space, too large and over quota all read as a full disk, no
    // access and a read-only file system as permission denied, and the rest get the plain
    // sentence.
    const Case cases[] = {
        {Step::Write, ENOSPC,
         QStringLiteral("Errore: il file banca.dat non e' stato scritto, disco pieno !")},
        {Step::Write, EFBIG,
         QStringLiteral("Errore: il file banca.dat non e' stato scritto, disco pieno !")},
        {Step::Flush, EDQUOT,
         QStringLiteral("Errore: il file banca.dat non e' stato scritto, disco pieno !")},
        {Step::CreateTemp, EACCES,
         QStringLiteral("Errore: il file banca.dat non e' stato scritto, permesso negato !")},
        {Step::CreateTemp, EROFS,
         QStringLiteral("Errore: il file banca.dat non e' stato scritto, permesso negato !")},
        {Step::Flush, EIO, QStringLiteral("Errore: il file banca.dat non e' stato scritto !")},
        {Step::Rename, EXDEV, QStringLiteral("Errore: il file banca.dat non e' stato scritto !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(replaceFailureText(QStringLiteral("/home/utente/conti/banca.dat"),
                                     ReplaceResult{c.step, c.error}),
                  c.expected);
    }
    // A default result is a success and has no text.
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), ReplaceResult{}), QString());
}

} // namespace
} // namespace zorb::test
