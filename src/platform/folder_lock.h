#pragma once

#include "platform/link_target.h"

#include <QString>

namespace zorb {

class Clock;

// The exclusive lock of the folder that holds a file, taken by every change of a file from the
// read of its old content to the end of its rewrite, so that two programs working in one
// folder never interleave their changes. It is the kernel's flock on the folder itself: a
// rewrite replaces the file's inode, so a lock on the file would be left on the old one, while
// the folder stays the same inode through every rename of the files inside it. The kernel
// drops it when the holder ends, even when it is killed.
class FolderLock {
public:
    enum class State {
        Held,
        // The folder's file system has no locks: the write goes ahead as it would without them.
        Unsupported,
        Busy,   // another program kept it past the wait
        Failed, // the folder cannot be opened or locked
    };

    // How long a write waits for another program's write to end, letting events run.
    static constexpr int waitMilliseconds = 10'000;

    // Takes the lock of the folder the file's links finally lead to.
    FolderLock(const QString& target, Clock& clock);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool mayWrite() const { return state_ == State::Held || state_ == State::Unsupported; }
    // The folder's descriptor while the write may go ahead, -1 otherwise.
    int folderDescriptor() const { return folderFd_; }
    const LinkTarget& target() const { return target_; }
    // The red message when the write may not go ahead, naming the file.
    QString failureText(const QString& target) const;

private:
    State state_ = State::Failed;
    int error_ = 0;
    int folderFd_ = -1;
    LinkTarget target_;
};

// Test seam, for tests only: every folder's file system answers as one without locks (ENOLCK),
// or as itself again.
void setFolderLocksUnsupportedForTesting(bool unsupported);

} // namespace zorb
