#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

// The bytes the system is given for a file name: every open, stat, lock and removal of the
// program's files goes through this one function, so that what is checked is what is opened.
// False, with errno set, for a name no file of the user's has: empty or with a control
// character (EINVAL; a NUL would cut the name short where the system reads it), ending in "/"
// (EISDIR), or longer than the system takes (ENAMETOOLONG).
bool systemNameOf(const QString& name, QByteArray& bytes);

// The name of the system's bytes for a file, the way back from systemNameOf. Unlike
// QFile::decodeName it keeps a byte order mark in front: dropped, "\uFEFFconto.dat" would
// read as the name of another file, "conto.dat".
QString nameOfSystem(const QByteArray& bytes);

} // namespace zorb
