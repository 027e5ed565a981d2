#pragma once

#include "history/version_file.h"
#include "platform/safe_replace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorb {

class Clock;
class FolderLock;

// The folder, beside a file, that holds its versions.
inline constexpr char versionFolderName[] = ".zorb-versioni";

// What a change is, for the version it keeps.
struct VersionNote {
    QString description; // "salvato il movimento 12/03/26 SPESA"
    VersionKind kind = VersionKind::Change;
    qint64 undoes = 0;
};

// Keeps `before`, the file's content read under the lock of its folder, as the file's newest
// version, on disk before the change writing `after` is made. The failure is the red message
// when the version cannot be kept: then the change must not be made.
struct KeptVersion {
    QString failure;
    QString path = {}; // the version's file
};
KeptVersion keepVersion(Clock& clock, const FolderLock& lock, QByteArrayView before,
                        QByteArrayView after, const VersionNote& note);

// After the change, still under the lock: a change that was not made takes its version back,
// so that the history holds only changes that were; after one that was, the oldest versions
// past the number zorb.cfg keeps go, and the one that leaves the newest wholeVersions is kept
// as a delta from the next newer one.
void settleVersion(Clock& clock, const FolderLock& lock, const KeptVersion& kept, bool changed);

// The one way a file of the user's is rewritten: its old content kept as a version first,
// then the new one written by replaceFile.
WriteOutcome replaceKeepingVersion(Clock& clock, const FolderLock& lock, const QString& file,
                                   QByteArrayView before, const QByteArray& after,
                                   const VersionNote& note);

// The same for a whole file written anew: the lock of its folder taken, the file read under
// it; a file still to be made has nothing to keep.
WriteOutcome replaceWholeFileKeepingVersion(Clock& clock, const QString& file,
                                            const QByteArray& content, const VersionNote& note);

// The versions of a file, oldest first, each as its file holds it (a delta's content is the
// delta); the sequences of the version files that cannot be read, in `damaged`.
struct FileVersions {
    QList<Version> versions;
    QList<qint64> damaged;
};
FileVersions versionsOf(const QString& file);

// The content the file had before the version's change, the deltas from the nearest newer
// whole version applied. The red message when it or one it needs is damaged or gone.
std::optional<QByteArray> versionContent(const FileVersions& versions, qint64 sequence,
                                         QString& failure);

// Every version's content in one walk from the newest, in the versions' order; nothing for
// one that cannot be made.
QList<std::optional<QByteArray>> versionContents(const FileVersions& versions);

// How many versions of each file are kept: the "versioni=" line of zorb.cfg in the program's
// folder, else keptVersions; never fewer than one.
int keptVersionCount();

} // namespace zorb
