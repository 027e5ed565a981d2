#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

enum class FileReading { Read, Missing, Unreadable };

struct FileSignature;

// Reads a file whole into bytes. A folder, a file that cannot be opened and a read that
// stops part way are unreadable: part of a file never passes for all of it. The signature,
// when asked for, is the file's as it was opened: a change that comes during the read makes it
// differ from the file's next one.
FileReading readWholeFile(const QString& name, QByteArray& bytes,
                          FileSignature* signature = nullptr);
// The same answer without reading the file.
FileReading fileReading(const QString& name);

// For a change of a file read afresh just before it: the red message when it cannot be
// read (a file that vanished is not made again from nothing), empty when bytes holds it.
QString readBeforeChange(const QString& name, QByteArray& bytes);

} // namespace zorb
