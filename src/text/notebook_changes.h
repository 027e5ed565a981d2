#pragma once

#include <QString>

namespace zorb {

class Clock;

// The changes of a notebook. Each takes the folder's lock, works on the file as it is on disk
// now, writes the whole line in one checked append or the whole file through the one safe
// replace, and returns the red message when nothing was changed; empty when the change is made.
QString appendNotebookLine(Clock& clock, const QString& fileName, const QString& text);
// The line to replace or remove is the one the record box names; a box that names none (a
// number past the last line, or no whole number) changes nothing and says so.
QString replaceNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox,
                            const QString& text);
QString removeNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox);

} // namespace zorb
