/*
 * Takes a folder's flock without waiting and keeps it until the descriptor is closed; a refusal
 * tells folderLockedElsewhere that another descriptor has it.
 */
#include "support/folder_locks.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorb::test {

FolderLockHolder::FolderLockHolder(const QString& folder)
    : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY)) {
    // flock belongs to the open descriptor, so two holders conflict even within one process.
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

void FolderLockHolder::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    held_ = false;
}

bool folderLockedElsewhere(const QString& folder) {
    // Leaving the function destroys the probe, which gives up a lock it did get.
    FolderLockHolder probe(folder);
    return !probe.held();
}

} // namespace zorb::test
