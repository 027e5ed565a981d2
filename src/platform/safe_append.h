#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

class FolderLock;

// What an append did: the step that failed, if any, and the system's error code for it.
struct AppendResult {
    // In the order they run.
    enum class Step { None, Open, Write, Flush };
    Step failedAt = Step::None;
    int error = 0;
    bool ok() const { return failedAt == Step::None; }
};

// Adds bytes at the end of a file (made when missing) and flushes them to disk, under the lock
// of its folder. On any failure the file is cut back to what it held before, so no part of the
// bytes stays behind, and a file this call made is removed.
AppendResult appendToFile(const FolderLock& lock, const QString& name, const QByteArray& bytes);

// The red message for a failed append, naming the file; empty for one that succeeded.
QString appendFailureText(const QString& name, const AppendResult& result);

// Test seam, for tests only: every append fails at the given step as if its system call had
// returned EIO. Step::None turns it off.
void setAppendFaultForTesting(AppendResult::Step step);

} // namespace zorb
