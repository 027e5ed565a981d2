#include "platform/safe_replace.h"

#include "platform/error_reason.h"
#include "platform/file_name.h"
#include "platform/file_signature.h"
#include "platform/folder_lock.h"
#include "platform/safe_replace_testing.h"
#include "platform/write_all.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorb {
namespace {

using Step = ReplaceResult::Step;

// A temporary file is ".zorb-" and 16 hexadecimal digits, then ".tmp": hidden from the
// folder's listings, and each write's own.
constexpr char tempPrefix[] = ".zorb-";
constexpr char tempSuffix[] = ".tmp";
constexpr int tempDigits = 16;
constexpr int tempNameAttempts = 100;
// Without locks, another program's write may own any temporary file; none lasts a day.
constexpr time_t unlockedStaleSeconds = 24 * 60 * 60;

Step injectedFault = Step::None;
QString injectedFileName;

// True when the test seam fails this step of this replace; errno is then what a failed call
// would leave.
bool injected(Step step, const QString& target) {
    const QString name = QFileInfo(target).fileName();
    const bool named = injectedFileName.startsWith(QLatin1Char('*'))
                           ? name.endsWith(QStringView(injectedFileName).sliced(1))
                           : name == injectedFileName;
    if (injectedFault != step || (!injectedFileName.isEmpty() && !named))
        return false;
    errno = EIO;
    return true;
}

// The file's own name, which is what the user knows it by.
QString shownName(const QString& target) {
    const QString name = QFileInfo(target).fileName();
    return printableName(name.isEmpty() ? target : name);
}

ReplaceResult failed(Step step) {
    return {step, errno};
}

bool isTempName(const char* name) {
    const QByteArrayView n(name);
    constexpr qsizetype length = sizeof tempPrefix - 1 + tempDigits + sizeof tempSuffix - 1;
    if (n.size() != length || !n.startsWith(tempPrefix) || !n.endsWith(tempSuffix))
        return false;
    for (const char c : n.sliced(sizeof tempPrefix - 1, tempDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

QByteArray newTempName() {
    const quint64 unique = QRandomGenerator::global()->generate64();
    return tempPrefix + QByteArray::number(unique, 16).rightJustified(tempDigits, '0') + tempSuffix;
}

// Removes the temporary files that killed writes left. With the folder locked no live write
// can own one, as every write holds the lock while its temporary file exists; without locks
// only those a day old go. Only plain files of this user with no other name are ever removed:
// a link, or a file someone gave the same name, is not ours to remove.
void removeStaleTemps(int folderFd, bool locked) {
    const int listFd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    DIR* folder = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!folder) {
        if (listFd >= 0)
            ::close(listFd);
        return; // the write goes on; the next one tries again
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTempName(entry->d_name))
            continue;
        struct stat st {};
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid())
            continue;
        if (locked || now - st.st_mtime > unlockedStaleSeconds)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

// The file to replace, and its mode and owner when it exists.
struct Target {
    LinkTarget location;
    bool exists = false;
    struct stat st {};
};

bool inspectTarget(const QString& given, const FolderLock& lock, Target& target) {
    if (!resolveLinkTarget(given, target.location))
        return false;
    const LinkTarget& where = target.location;
    // The folder must be the locked one: a link changed since the lock would lead elsewhere.
    if (where.folder != lock.target().folder) {
        errno = EAGAIN;
        return false;
    }
    if (where.name.isEmpty() || where.name == "." || where.name == "..") {
        errno = EISDIR;
        return false;
    }
    // A file named as a temporary one would be taken for a stale one and removed.
    if (isTempName(where.name.constData())) {
        errno = EINVAL;
        return false;
    }
    struct stat& st = target.st;
    if (::stat(where.path().constData(), &st) != 0)
        return errno == ENOENT && !where.throughLink; // a link is never followed to a new file
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A rename would go past a file the user made read-only; writing it in place would not.
    if (::access(where.path().constData(), W_OK) != 0)
        return false;
    target.exists = true;
    return true;
}

// The owner and group of the file it replaces, where this process may give them: root always
// (a file root rewrites in a user's folder stays the user's), a user the group alone, and only
// one of theirs. Where it may not, the file is the writer's, as any file it writes.
void giveOwner(int fd, const struct stat& st) {
    if (st.st_uid == ::geteuid() && st.st_gid == ::getegid())
        return;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), st.st_gid);
}

// Closes what is open and removes the temporary file unless it was renamed. Results are not
// looked at: this runs only after a failure that is already being reported.
struct TempFile {
    int folderFd = -1; // the lock's: not closed here
    QByteArray name;
    int fd = -1;
    bool created = false;

    ~TempFile() {
        if (fd >= 0)
            ::close(fd);
        if (created)
            ::unlinkat(folderFd, name.constData(), 0);
    }
};

// Creates a temporary file of this write's own. A name already taken, whatever by, is never
// opened: the exclusive create refuses it, links included, and another name is drawn.
bool createTemp(TempFile& temp, mode_t mode) {
    for (int attempt = 0; attempt < tempNameAttempts; ++attempt) {
        temp.name = newTempName();
        temp.fd = ::openat(temp.folderFd, temp.name.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temp.fd >= 0) {
            temp.created = true;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

void setReplaceFaultForTesting(ReplaceResult::Step step, const QString& onlyFileName) {
    injectedFault = step;
    injectedFileName = onlyFileName;
}

bool isTemporaryFileName(const QString& name) {
    return isTempName(QFile::encodeName(name).constData());
}

ReplaceResult replaceFile(const FolderLock& lock, const QString& target,
                          const QByteArray& content) {
    Target t;
    if (!lock.mayWrite()) {
        errno = ENOLCK;
        return failed(Step::Target);
    }
    if (injected(Step::Target, target) || !inspectTarget(target, lock, t))
        return failed(Step::Target);

    // Everything after this goes through the locked folder's descriptor, so the temporary
    // file, the rename and the flush all work on one and the same folder.
    TempFile temp;
    temp.folderFd = lock.folderDescriptor();
    removeStaleTemps(temp.folderFd, lock.state() == FolderLock::State::Held);
    // Private while it is written when the target exists: its own mode comes next. A new file
    // gets the default mode (0666 less the umask).
    if (injected(Step::CreateTemp, target) || !createTemp(temp, t.exists ? 0600 : 0666))
        return failed(Step::CreateTemp);

    if (injected(Step::Write, target) || !writeAll(temp.fd, content))
        return failed(Step::Write);
    // Before the flush, so that they reach the disk with the content; the owner first, as a
    // change of owner may clear the mode's set-id bits.
    if (t.exists)
        giveOwner(temp.fd, t.st);
    if (injected(Step::Permissions, target) ||
        (t.exists && ::fchmod(temp.fd, t.st.st_mode & 07777) != 0))
        return failed(Step::Permissions);
    // Never retried: after a failed fsync the kernel may have dropped the unwritten pages and
    // a second fsync can report success for data that is not on the disk.
    if (injected(Step::Flush, target) || ::fsync(temp.fd) != 0)
        return failed(Step::Flush);
    const FileSignature written = signatureOfDescriptor(temp.fd);
    if (::close(std::exchange(temp.fd, -1)) != 0)
        return failed(Step::Flush);

    if (injected(Step::Rename, target) ||
        ::renameat(temp.folderFd, temp.name.constData(), temp.folderFd,
                   t.location.name.constData()) != 0)
        return failed(Step::Rename);
    temp.created = false;
    rememberOwnWrite(written);
    if (injected(Step::FlushDirectory, target) || ::fsync(temp.folderFd) != 0)
        return failed(Step::FlushDirectory);
    return {};
}

QString replaceFailureText(const QString& target, const ReplaceResult& result) {
    if (result.ok())
        return {};
    if (result.failedAt == Step::FlushDirectory)
        return QStringLiteral("Errore: il file %1 e' scritto ma il disco non lo conferma !")
            .arg(shownName(target));
    return notWrittenText(target, result.error);
}

WriteOutcome writeOutcome(const QString& target, const ReplaceResult& result) {
    return {replaceFailureText(target, result),
            result.ok() || result.failedAt == Step::FlushDirectory};
}

WriteOutcome replaceWholeFile(Clock& clock, const QString& target, const QByteArray& content) {
    const FolderLock lock(target, clock);
    if (!lock.mayWrite())
        return {lock.failureText(target)};
    return writeOutcome(target, replaceFile(lock, target, content));
}

WriteOutcome createFile(Clock& clock, const QString& target, const QByteArray& content) {
    const FolderLock lock(target, clock);
    if (!lock.mayWrite())
        return {lock.failureText(target)};
    if (signatureOf(target).size > 0)
        return {};
    return writeOutcome(target, replaceFile(lock, target, content));
}

QString notWrittenText(const QString& target, int error) {
    return QStringLiteral("Errore: il file %1 non e' stato scritto%2 !")
        .arg(shownName(target), errorReason(error));
}

QString inUseText(const QString& target) {
    return QStringLiteral("Errore: il file %1 e' in uso, non e' stato scritto !")
        .arg(shownName(target));
}

} // namespace zorb
