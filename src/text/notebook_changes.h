#pragma once

#include <QString>

namespace zorb {

// The changes of a notebook. Each works on the file as it is on disk now, writes the whole
// line in one checked append or the whole file through the one safe replace, and returns the
// red message when nothing was changed; empty when the change is made.
QString appendNotebookLine(const QString& fileName, const QString& text);
QString replaceNotebookLine(const QString& fileName, qint64 number, const QString& text);
QString removeNotebookLine(const QString& fileName, qint64 number);

} // namespace zorb
