#include "platform/safe_append.h"

#include "platform/file_signature.h"
#include "platform/folder_lock.h"
#include "platform/safe_replace.h"
#include "platform/system_name.h"
#include "platform/write_all.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb {

namespace {

using Step = AppendResult::Step;

Step injectedFault = Step::None;

bool injected(Step step) {
    if (injectedFault != step)
        return false;
    errno = EIO;
    return true;
}

// The open file and how to take the append back.
struct Appending {
    QByteArray path;
    int fd = -1;
    bool created = false;
    off_t sizeBefore = -1; // unknown until read: nothing to cut back to

    // Undoes a failed append; results are not looked at, the failure is already reported.
    AppendResult failed(Step step) {
        const AppendResult result{step, errno};
        if (created)
            ::unlink(path.constData());
        else if (sizeBefore >= 0 && fd >= 0)
            (void)::ftruncate(fd, sizeBefore);
        else if (sizeBefore >= 0)
            (void)::truncate(path.constData(), sizeBefore); // after a failed close
        // Taken back, the file still has a new time: the change is this program's own.
        if (!created && sizeBefore >= 0)
            rememberOwnWrite(signatureOf(nameOfSystem(path)));
        if (fd >= 0)
            ::close(fd);
        return result;
    }
};

// Without waiting: a pipe named as the file is refused, not waited on for a reader.
bool open(Appending& a) {
    a.fd = ::open(a.path.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (a.fd < 0 && errno == ENOENT) {
        a.fd = ::open(a.path.constData(),
                      O_WRONLY | O_APPEND | O_NONBLOCK | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        a.created = a.fd >= 0;
    }
    if (a.fd < 0)
        return false;
    struct stat st {};
    if (::fstat(a.fd, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    a.sizeBefore = st.st_size;
    return true;
}

} // namespace

void setAppendFaultForTesting(Step step) {
    injectedFault = step;
}

AppendResult appendToFile(const FolderLock& lock, const QString& name, const QByteArray& bytes) {
    Appending a;
    if (!lock.mayWrite()) {
        errno = ENOLCK;
        return a.failed(Step::Open);
    }
    if (!systemNameOf(name, a.path) || injected(Step::Open) || !open(a))
        return a.failed(Step::Open);
    if (injected(Step::Write) || !writeAll(a.fd, bytes))
        return a.failed(Step::Write);
    if (injected(Step::Flush) || ::fsync(a.fd) != 0)
        return a.failed(Step::Flush);
    rememberOwnWrite(signatureOfDescriptor(a.fd));
    const int fd = a.fd;
    a.fd = -1;
    if (::close(fd) != 0)
        return a.failed(Step::Flush);
    return {};
}

QString appendFailureText(const QString& name, const AppendResult& result) {
    return result.ok() ? QString() : notWrittenText(name, result.error);
}

} // namespace zorb
