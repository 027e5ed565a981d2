#pragma once

#include <QString>

namespace zorb {

// The changes of a notebook. Each works on the file as it is on disk now, writes the whole
// line in one checked append or the whole file through the one safe replace, and returns the
// red message when nothing was changed; empty when the change is made.
QString appendNotebookLine(const QString& fileName, const QString& text);
// The line to replace or remove is the one the record box names; a box that names none (a
// number past the last line, or no whole number) changes nothing and says so.
QString replaceNotebookLine(const QString& fileName, const QString& recordBox, const QString& text);
QString removeNotebookLine(const QString& fileName, const QString& recordBox);

} // namespace zorb
