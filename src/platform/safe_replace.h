#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

class Clock;
class FolderLock;

// What a replace did: the step that failed, if any, and the system's error code for it.
struct ReplaceResult {
    // In the order they run.
    enum class Step {
        None,
        // The target cannot be replaced: a folder or other non-file, a file the user may not
        // write, a link that cannot be followed or that now leads out of the locked folder, a
        // name of the temporary files, or a folder whose lock was not taken.
        Target,
        CreateTemp,
        Write,
        Permissions,
        Flush, // fsync and close of the temporary file
        Rename,
        // The only failure after which the target already holds the new content: the rename is
        // done, but the disk has not confirmed it.
        FlushDirectory,
    };
    Step failedAt = Step::None;
    int error = 0; // errno of the failing call
    bool ok() const { return failedAt == Step::None; }
};

// The one way a file is rewritten, under the lock of its folder (taken before the old content
// was read). The whole content goes to a temporary file of this write's own in the target's
// folder, which is flushed to disk, given the target's owner where the process may and its
// permissions (a new file gets the default ones) and renamed over the target; then the folder
// is flushed. A link is followed and the file it names is replaced. On a failure before the
// rename the target is untouched and the temporary file is gone. The temporary files killed
// writes left in the folder go first.
ReplaceResult replaceFile(const FolderLock& lock, const QString& target, const QByteArray& content);

// Whether a name is one the replace gives its temporary files.
bool isTemporaryFileName(const QString& name);

// The red message for a failed replace, naming the file; empty for a replace that succeeded.
QString replaceFailureText(const QString& target, const ReplaceResult& result);

// What a change of a file came to, for the window: the red message when it failed, and whether
// the file holds the change all the same (only the disk's confirmation failed), so that what
// the window shows next is the file as it now is.
struct WriteOutcome {
    QString failure;
    bool changed = false;
};
WriteOutcome writeOutcome(const QString& target, const ReplaceResult& result);

// A rewrite that needs nothing of the old content: the folder's lock is taken for the replace
// alone, waiting on the clock while another program holds it.
WriteOutcome replaceWholeFile(Clock& clock, const QString& target, const QByteArray& content);
// Makes a missing or empty file with the content, the same way. A file another program gave
// content meanwhile is kept as it is: the answer then has no failure and no change.
WriteOutcome createFile(Clock& clock, const QString& target, const QByteArray& content);
// The red message for a write of the file that failed with the system's error code.
QString notWrittenText(const QString& target, int error);
// The red message for a write given up because another program kept the folder's lock.
QString inUseText(const QString& target);

} // namespace zorb
