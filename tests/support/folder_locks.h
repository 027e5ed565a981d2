#pragma once

#include <QString>

namespace zorb::test {

// A folder's lock as another program holds it: flock on a descriptor of its own.
class FolderLockHolder {
public:
    explicit FolderLockHolder(const QString& folder);
    ~FolderLockHolder() { release(); }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;
    bool held() const { return held_; }
    void release();

private:
    int fd_ = -1;
    bool held_ = false;
};

// Whether something holds the folder's lock now.
bool folderLockedElsewhere(const QString& folder);

} // namespace zorb::test
