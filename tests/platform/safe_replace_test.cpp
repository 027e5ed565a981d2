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
#include <sys/stat.h>
#include <unistd.h>

namespace zorb::test {
namespace {

using Step = ReplaceResult::Step;

const QByteArray oldBytes = "I0GO 2    vecchio contenuto da non perdere\r\n";
const QByteArray newBytes = "nuovo contenuto\r\n";

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A failure path that forgets a descriptor leaks one per failed save.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

class SafeReplace : public ::testing::Test {
protected:
    void TearDown() override { setReplaceFaultForTesting(Step::None); }

    bool exists(const QString& name) const { return QFileInfo::exists(dir.path() + '/' + name); }

    TempDir dir;
};

TEST_F(SafeReplace, NewFileGetsTheContentAndTheDefaultMode) {
    const ReplaceResult result = replaceFile(QStringLiteral("nuovo.txt"), newBytes);
    ASSERT_TRUE(result.ok()) << int(result.failedAt) << " errno " << result.error;
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo.txt")), newBytes);
    EXPECT_EQ(modeOf(QStringLiteral("nuovo.txt")), 0666 & ~currentUmask());
    EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
}

TEST_F(SafeReplace, ExistingFileGetsTheNewContentAndKeepsItsMode) {
    const mode_t modes[] = {0600, 0640, 0644, 0660, 0755, 0604};
    for (mode_t mode : modes) {
        SCOPED_TRACE(mode);
        dir.write(QStringLiteral("banca.dat"), oldBytes);
        setMode(QStringLiteral("banca.dat"), mode);
        ASSERT_TRUE(replaceFile(QStringLiteral("banca.dat"), newBytes).ok());
        EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
        EXPECT_EQ(modeOf(QStringLiteral("banca.dat")), mode);
        EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
    }
}

TEST_F(SafeReplace, EveryByteArrivesWhateverTheSize) {
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    QByteArray large;
    for (int i = 0; large.size() < 3 * 1024 * 1024 + 7; ++i)
        large.append(allBytes).append(QByteArray::number(i));
    const QByteArray contents[] = {QByteArray(), allBytes, large};
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.size());
        dir.write(QStringLiteral("testo.txt"), oldBytes);
        ASSERT_TRUE(replaceFile(QStringLiteral("testo.txt"), content).ok());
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
        ASSERT_TRUE(replaceFile(target, newBytes + target.toUtf8()).ok());
        EXPECT_EQ(fileBytes(absolute), newBytes + target.toUtf8());
        EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
        EXPECT_FALSE(exists(QStringLiteral("dati/zorb.tmp")));
    }
}

// Every step that fails leaves the old file (or no file) and no temporary file; the table
// also runs each step against a target that does not exist yet.
TEST_F(SafeReplace, AFailingStepBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
    const Step steps[] = {Step::Target,      Step::CreateTemp, Step::Write,
                          Step::Permissions, Step::Flush,      Step::Rename};
    const int descriptorsBefore = openDescriptors();
    for (Step step : steps) {
        for (bool targetExists : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "step " << int(step) << ", target exists " << targetExists);
            QFile::remove(QStringLiteral("banca.dat"));
            if (targetExists) {
                dir.write(QStringLiteral("banca.dat"), oldBytes);
                setMode(QStringLiteral("banca.dat"), 0640);
            }
            setReplaceFaultForTesting(step);
            const ReplaceResult result = replaceFile(QStringLiteral("banca.dat"), newBytes);
            setReplaceFaultForTesting(Step::None);

            EXPECT_FALSE(result.ok());
            EXPECT_EQ(result.failedAt, step);
            EXPECT_EQ(result.error, EIO);
            EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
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
    const ReplaceResult result = replaceFile(QStringLiteral("banca.dat"), newBytes);
    setReplaceFaultForTesting(Step::None);

    EXPECT_EQ(result.failedAt, Step::FlushDirectory);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
    EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), result),
              QStringLiteral("Errore: il file banca.dat e' scritto ma il disco non lo conferma !"));
}

TEST_F(SafeReplace, AFullDiskLeavesTheOldFile) {
    dir.write(QStringLiteral("banca.dat"), oldBytes);
    const QByteArray tooLarge(4096, 'x');
    ReplaceResult result;
    bool limited = false;
    {
        const FileSizeLimit limit(100);
        limited = limit.set();
        result = replaceFile(QStringLiteral("banca.dat"), tooLarge);
    }
    ASSERT_TRUE(limited);
    EXPECT_EQ(result.failedAt, Step::Write);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
    EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), result),
              QStringLiteral("Errore: il file banca.dat non e' stato scritto, disco pieno !"));
}

TEST_F(SafeReplace, AReadOnlyFolderRefusesTheTemporaryFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sola")));
    dir.write(QStringLiteral("sola/banca.dat"), oldBytes);
    setMode(QStringLiteral("sola"), 0555);
    const ReplaceResult result = replaceFile(QStringLiteral("sola/banca.dat"), newBytes);
    const bool temporaryLeft = exists(QStringLiteral("sola/zorb.tmp"));
    setMode(QStringLiteral("sola"), 0755); // so the folder can be removed

    EXPECT_EQ(result.failedAt, Step::CreateTemp);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(fileBytes(QStringLiteral("sola/banca.dat")), oldBytes);
    EXPECT_FALSE(temporaryLeft);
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
    const ReplaceResult result = replaceFile(QStringLiteral("banca.dat"), newBytes);

    EXPECT_EQ(result.failedAt, Step::Target);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), oldBytes);
    EXPECT_EQ(modeOf(QStringLiteral("banca.dat")), mode_t(0444));
    EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
}

TEST_F(SafeReplace, TargetsThatAreNoFileFailCleanly) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
    dir.write(QStringLiteral("zorb.tmp"), oldBytes);
    struct Case {
        QString target;
        Step step;
        int error;
        QString named;
    };
    const Case cases[] = {
        {QStringLiteral("cartella"), Step::Target, EISDIR, QStringLiteral("cartella")},
        {QStringLiteral("cartella/"), Step::Target, EISDIR, QStringLiteral("cartella/")},
        {QStringLiteral("manca/banca.dat"), Step::CreateTemp, ENOENT, QStringLiteral("banca.dat")},
        // Writing the temporary file would be writing the target itself.
        {QStringLiteral("zorb.tmp"), Step::Target, EINVAL, QStringLiteral("zorb.tmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const ReplaceResult result = replaceFile(c.target, newBytes);
        EXPECT_EQ(result.failedAt, c.step);
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(QFileInfo(QStringLiteral("cartella")).isDir());
        EXPECT_TRUE(QDir(QStringLiteral("cartella")).isEmpty());
        EXPECT_FALSE(exists(QStringLiteral("manca")));
        EXPECT_EQ(fileBytes(QStringLiteral("zorb.tmp")), oldBytes);
        EXPECT_EQ(replaceFailureText(c.target, result),
                  QStringLiteral("Errore: il file %1 non e' stato scritto !").arg(c.named));
    }
}

// The link stays a link and the file it names gets the content, in its own folder.
TEST_F(SafeReplace, ALinkIsFollowedToTheFileItNames) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("altrove")));
    const QString real = dir.path() + QStringLiteral("/altrove/banca.dat");
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/banca.dat"), QStringLiteral("rel.dat")));
    ASSERT_TRUE(QFile::link(real, QStringLiteral("abs.dat")));
    // The second link is relative to its own folder, not to the current one.
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/ponte.dat"), QStringLiteral("catena.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("banca.dat"), QStringLiteral("altrove/ponte.dat")));
    struct Case {
        QString link;
        bool realExists;
    };
    const Case cases[] = {
        {QStringLiteral("rel.dat"), true},
        {QStringLiteral("abs.dat"), true},
        {QStringLiteral("catena.dat"), true},
        {QStringLiteral("rel.dat"), false}, // the file it names is made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.link.toStdString() << ", file exists " << c.realExists);
        QFile::remove(real);
        if (c.realExists) {
            dir.write(QStringLiteral("altrove/banca.dat"), oldBytes);
            setMode(real, 0600);
        }
        ASSERT_TRUE(replaceFile(c.link, newBytes).ok());
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        EXPECT_EQ(fileBytes(real), newBytes);
        EXPECT_EQ(modeOf(real), c.realExists ? mode_t(0600) : 0666 & ~currentUmask());
        EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
        EXPECT_FALSE(exists(QStringLiteral("altrove/zorb.tmp")));
    }
}

TEST_F(SafeReplace, ALinkLoopFailsCleanly) {
    ASSERT_TRUE(QFile::link(QStringLiteral("b.dat"), QStringLiteral("a.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.dat"), QStringLiteral("b.dat")));
    const ReplaceResult result = replaceFile(QStringLiteral("a.dat"), newBytes);
    EXPECT_EQ(result.failedAt, Step::Target);
    EXPECT_EQ(result.error, ELOOP);
    EXPECT_TRUE(QFileInfo(QStringLiteral("a.dat")).isSymLink());
    EXPECT_FALSE(exists(QStringLiteral("zorb.tmp")));
}

// A "zorb.tmp" left by an interrupted save is replaced, never written through: as a link it
// would lead the content into another file.
TEST_F(SafeReplace, ALeftoverTemporaryFileIsNeitherKeptNorFollowed) {
    dir.write(QStringLiteral("vittima.txt"), oldBytes);
    struct Case {
        const char* what;
        bool asLink;
    };
    const Case cases[] = {{"plain file", false}, {"link", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asLink)
            ASSERT_TRUE(QFile::link(QStringLiteral("vittima.txt"), QStringLiteral("zorb.tmp")));
        else
            dir.write(QStringLiteral("zorb.tmp"), QByteArray(1000, 'z'));
        dir.write(QStringLiteral("banca.dat"), oldBytes);

        ASSERT_TRUE(replaceFile(QStringLiteral("banca.dat"), newBytes).ok());
        EXPECT_EQ(fileBytes(QStringLiteral("banca.dat")), newBytes);
        EXPECT_EQ(fileBytes(QStringLiteral("vittima.txt")), oldBytes);
        EXPECT_FALSE(QFileInfo(QStringLiteral("zorb.tmp")).exists() ||
                     QFileInfo(QStringLiteral("zorb.tmp")).isSymLink());
    }
}

TEST(ReplaceFailureText, SaysWhatWentWrongAndNamesTheFile) {
    struct Case {
        Step step;
        int error;
        QString expected;
    };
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
    EXPECT_EQ(replaceFailureText(QStringLiteral("banca.dat"), ReplaceResult{}), QString());
}

} // namespace
} // namespace zorb::test
