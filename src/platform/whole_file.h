#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

struct FileSignature;

enum class FileReading { Read, Missing, Unreadable };

// No file above this is read: it is far above any register (99,999 movements are 4.5 MB) or
// notebook, and reading it whole would only fill the memory.
inline constexpr qint64 maxReadBytes = 256 * 1024 * 1024;

// Memory a process keeps when it is freed, rather than giving it back to the system, for the
// next read: a notebook of tens of megabytes read into fresh memory costs its pages one by one
// (twice the time of the read itself, and more on a virtual machine) every time it is listed
// again, and the memory freed by one listing is what the next needs.
inline constexpr qint64 keptReadMemory = 64 * 1024 * 1024;
// Sets the allocator so: files read whole come from memory it keeps, up to keptReadMemory
// free. Called once, at start.
void keepReadMemoryForTheNextRead();

// Reads a file whole into bytes. Only a regular file is read, and it is opened without waiting,
// so a pipe or a device named as a file never hangs the window. A folder, a special file, a
// name no file has, a file above the limit, a file that cannot be opened and a read that stops
// part way are unreadable: part of a file never passes for all of it. The signature, when asked
// for, is the file's as it was opened: a change that comes during the read makes it differ from
// the file's next one.
FileReading readWholeFile(const QString& name, QByteArray& bytes,
                          FileSignature* signature = nullptr);
// The same answer without reading the file.
FileReading fileReading(const QString& name);
// The last byte of a regular file, to tell whether its last line was ended; empty when there is
// none to read.
QByteArray lastByteOfFile(const QString& name);
// The size of a regular file; -1 for anything else.
qint64 regularFileSize(const QString& name);

// Why the file cannot be read, as the start of a red message that names it ("Il file X non e'
// un file normale"); the caller ends it.
QString unreadableReason(const QString& name);

// A file of the same folder whose name differs from the given one only by blanks around it or
// by the case of its letters: what the user most likely meant by a name that is missing. Empty
// when there is none.
QString nearNameOf(const QString& name);
// Whether the name is a link to a file that is not there: making it would make a file
// elsewhere, wherever the link points.
bool isDanglingLink(const QString& name);
// The red message for a missing file that must not be made: a link to nowhere, or a name that
// differs from an existing file's only by blanks or case ("forse intendevi"); empty when
// nothing stands in the way of making it.
QString notToMakeText(const QString& name);

// For a change of a file read afresh just before it: the red message when it cannot be
// read (a file that vanished is not made again from nothing, unless the change makes a new
// one), empty when bytes holds it (none, for a new file).
QString readBeforeChange(const QString& name, QByteArray& bytes, bool missingIsNew = false);

} // namespace zorb
