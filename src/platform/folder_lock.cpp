#include "platform/folder_lock.h"

#include "platform/clock.h"
#include "platform/safe_replace.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace zorb {

namespace {

constexpr int pollMilliseconds = 2;
constexpr int pending = -1;

bool locksUnsupported = false;

int tryLock(int fd, int operation) {
    if (locksUnsupported)
        return ENOLCK;
    int result = 0;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// What the kernel says when the file system has no locks: no lock manager (NFS without
// lockd), an operation it does not offer, or (NFS emulating flock with byte-range locks) a
// descriptor opened for reading only, as a folder's always is.
bool meansUnsupported(int error) {
    switch (error) {
    case ENOLCK:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
    case ENOSYS:
    case EINVAL:
    case EBADF:
        return true;
    default:
        return false;
    }
}

// Waits in the kernel for the lock, on a thread of its own so that the window's events run
// meanwhile, and so that the waiters are served as the kernel wakes them rather than whenever
// a poll happens to find the lock free. The thread locks through its own copy of the
// descriptor: when the wait is given up, it may stay blocked until the other program lets go,
// and then only closes its copy, which drops the lock with the last descriptor.
int waitForLock(int fd, Clock& clock) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return errno;
    const auto outcome = std::make_shared<std::atomic<int>>(pending);
    std::thread waiter;
    try {
        waiter = std::thread([copy, outcome] {
            const int error = tryLock(copy, LOCK_EX);
            ::close(copy);
            outcome->store(error);
        });
    } catch (const std::system_error& failure) {
        ::close(copy);
        return failure.code().value();
    }
    for (int waited = 0; outcome->load() == pending && waited < FolderLock::waitMilliseconds;
         waited += pollMilliseconds)
        clock.wait(pollMilliseconds);
    const int error = outcome->load();
    if (error == pending) {
        waiter.detach();
        return EWOULDBLOCK;
    }
    waiter.join();
    return error;
}

} // namespace

void setFolderLocksUnsupportedForTesting(bool unsupported) {
    locksUnsupported = unsupported;
}

FolderLock::FolderLock(const QString& target, Clock& clock) {
    if (!resolveLinkTarget(target, target_)) {
        error_ = errno;
        return;
    }
    const int fd = ::open(target_.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    int error = tryLock(fd, LOCK_EX | LOCK_NB);
    if (error == EWOULDBLOCK)
        error = waitForLock(fd, clock);
    if (error == 0 || meansUnsupported(error)) {
        state_ = error == 0 ? State::Held : State::Unsupported;
        folderFd_ = fd;
        return;
    }
    ::close(fd);
    state_ = error == EWOULDBLOCK ? State::Busy : State::Failed;
    error_ = error;
}

FolderLock::~FolderLock() {
    if (folderFd_ >= 0)
        ::close(folderFd_); // the lock goes with it
}

QString FolderLock::failureText(const QString& target) const {
    switch (state_) {
    case State::Held:
    case State::Unsupported:
        return {};
    case State::Busy:
        return inUseText(target);
    case State::Failed:
        break;
    }
    return notWrittenText(target, error_);
}

} // namespace zorb
