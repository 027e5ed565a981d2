#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

// What a replace did: the step that failed, if any, and the system's error code for it.
struct ReplaceResult {
    // In the order they run.
    enum class Step {
        None,
        // The target cannot be replaced: a folder or other non-file, a file the user may not
        // write, a link that cannot be followed, or the temporary file's own name.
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

// The one way a file is rewritten. The whole content goes to "zorb.tmp" in the target's
// folder, which is flushed to disk, given the target's permissions (a new file gets the
// default ones) and renamed over the target; then the folder is flushed. A link is followed
// and the file it names is replaced. On a failure before the rename the target is untouched
// and "zorb.tmp" is gone.
ReplaceResult replaceFile(const QString& target, const QByteArray& content);

// The red message for a failed replace, naming the file; empty for a replace that succeeded.
QString replaceFailureText(const QString& target, const ReplaceResult& result);
// The red message for a write of the file that failed with the system's error code.
QString notWrittenText(const QString& target, int error);

} // namespace zorb
