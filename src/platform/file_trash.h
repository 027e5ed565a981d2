#pragma once

#include <QString>

namespace zorb {

// What became of a file the user deleted.
struct FileDeletion {
    enum class Outcome {
        Trashed, // in the desktop's trash, from where it can be put back
        Removed, // gone for good: the trash could not take it
        Failed,  // still in its folder
    };
    Outcome outcome = Outcome::Failed;
    int error = 0; // when Failed: the system's error code, or 0 when it gave none
};

// Deletes a file (never a folder; a link itself, not what it names) by moving it to the
// desktop's trash. Only where the trash cannot take it (there is none, it is on another disk,
// the name leaves no room for its note there, or the file is a link to nothing) is it removed.
FileDeletion deleteFile(const QString& name);

} // namespace zorb
