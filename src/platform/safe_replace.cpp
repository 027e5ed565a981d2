#include "platform/safe_replace.h"

#include "platform/error_reason.h"
#include "platform/safe_replace_testing.h"
#include "platform/write_all.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorb {
namespace {

using Step = ReplaceResult::Step;

constexpr char tempName[] = "zorb.tmp";
constexpr int maxLinkHops = 40; // as the kernel allows

Step injectedFault = Step::None;

// True when the test seam fails this step; errno is then what a failed call would leave.
bool injected(Step step) {
    if (injectedFault != step)
        return false;
    errno = EIO;
    return true;
}

// The file's own name, which is what the user knows it by.
QString shownName(const QString& target) {
    const QString name = QFileInfo(target).fileName();
    return name.isEmpty() ? target : name;
}

ReplaceResult failed(Step step) {
    return {step, errno};
}

bool readLink(const QByteArray& path, qsizetype sizeHint, QByteArray& link) {
    link.resize(sizeHint > 0 ? sizeHint + 1 : 256);
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return false;
        if (n < link.size()) {
            link.truncate(n);
            return true;
        }
        link.resize(link.size() * 2); // the link changed since lstat
    }
}

// Follows links to the file they finally name, which need not exist yet. The link itself is
// kept: the user's bank file may be a link into another folder, and replacing the link with
// a plain file would quietly split the two, leaving the real file behind unchanged.
bool resolveLinks(QByteArray& path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT; // a new file; a missing folder fails at the create
        if (!S_ISLNK(st.st_mode))
            return true;
        QByteArray link;
        if (!readLink(path, st.st_size, link))
            return false;
        const qsizetype slash = path.lastIndexOf('/');
        if (!link.startsWith('/') && slash >= 0)
            link.prepend(path.left(slash + 1));
        path = link;
    }
    errno = ELOOP;
    return false;
}

// The folder and the name of the file to replace, and the file's mode when it exists.
struct Target {
    QByteArray folder;
    QByteArray name;
    bool exists = false;
    mode_t mode = 0;
};

bool inspectTarget(const QString& given, Target& target) {
    QByteArray path = QFile::encodeName(given);
    if (!resolveLinks(path))
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    target.name = path.mid(slash + 1);
    if (target.name.isEmpty() || target.name == "." || target.name == "..") {
        errno = EISDIR;
        return false;
    }
    // Writing the temporary file would destroy the target before its copy exists.
    if (target.name == tempName) {
        errno = EINVAL;
        return false;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A rename would go past a file the user made read-only; writing it in place would not.
    if (::access(path.constData(), W_OK) != 0)
        return false;
    target.exists = true;
    target.mode = st.st_mode & 07777;
    return true;
}

// Closes what is open and removes the temporary file unless it was renamed. Results are not
// looked at: this runs only after a failure that is already being reported.
struct TempFile {
    int folderFd = -1;
    int fd = -1;
    bool created = false;

    ~TempFile() {
        if (fd >= 0)
            ::close(fd);
        if (created)
            ::unlinkat(folderFd, tempName, 0);
        if (folderFd >= 0)
            ::close(folderFd);
    }
};

} // namespace

void setReplaceFaultForTesting(ReplaceResult::Step step) {
    injectedFault = step;
}

ReplaceResult replaceFile(const QString& target, const QByteArray& content) {
    Target t;
    if (injected(Step::Target) || !inspectTarget(target, t))
        return failed(Step::Target);

    // Everything after this goes through the folder's descriptor, so the temporary file, the
    // rename and the flush all work on one and the same folder.
    TempFile temp;
    temp.folderFd = ::open(t.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp.folderFd < 0)
        return failed(Step::CreateTemp);
    // A "zorb.tmp" left by an interrupted run goes; if it cannot, the exclusive create below
    // refuses it rather than writing through whatever it is (a link, say).
    if (::unlinkat(temp.folderFd, tempName, 0) != 0 && errno != ENOENT)
        return failed(Step::CreateTemp);
    // Private while it is written when the target exists: its own mode comes next. A new file
    // gets the default mode (0666 less the umask).
    const mode_t createMode = t.exists ? 0600 : 0666;
    if (injected(Step::CreateTemp))
        return failed(Step::CreateTemp);
    temp.fd =
        ::openat(temp.folderFd, tempName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (temp.fd < 0)
        return failed(Step::CreateTemp);
    temp.created = true;

    if (injected(Step::Write) || !writeAll(temp.fd, content))
        return failed(Step::Write);
    // Before the flush, so the mode reaches the disk with the content.
    if (injected(Step::Permissions) || (t.exists && ::fchmod(temp.fd, t.mode) != 0))
        return failed(Step::Permissions);
    // Never retried: after a failed fsync the kernel may have dropped the unwritten pages and
    // a second fsync can report success for data that is not on the disk.
    if (injected(Step::Flush) || ::fsync(temp.fd) != 0)
        return failed(Step::Flush);
    if (::close(std::exchange(temp.fd, -1)) != 0)
        return failed(Step::Flush);

    if (injected(Step::Rename) ||
        ::renameat(temp.folderFd, tempName, temp.folderFd, t.name.constData()) != 0)
        return failed(Step::Rename);
    temp.created = false;
    if (injected(Step::FlushDirectory) || ::fsync(temp.folderFd) != 0)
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

QString notWrittenText(const QString& target, int error) {
    return QStringLiteral("Errore: il file %1 non e' stato scritto%2 !")
        .arg(shownName(target), errorReason(error));
}

} // namespace zorb
