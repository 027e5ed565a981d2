#pragma once

#include <QDateTime>
#include <QString>

namespace zorb {

// A file of a folder by its full name: the folder, "/" unless it ends with one, the name.
QString fullFileName(const QString& folder, const QString& name);

// The chooser display for a file: its full name, two blanks, the size with a leading blank,
// a blank and the day of the last change as "dd-mmm-yy" (English month).
QString fileDisplayText(const QString& fullName, qint64 size, const QDateTime& changed);

// The name the chooser display shows: without the size and day a file's display adds. Names
// may hold blanks, so nothing else is cut.
QString nameOnDisplay(const QString& display);

} // namespace zorb
