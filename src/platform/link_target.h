#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

// Where a write of the named file really lands: the folder and the name of the file its links
// finally name, which need not exist yet. The links themselves are kept by every write: the
// user's bank file may be a link into another folder, and replacing the link with a plain file
// would quietly split the two, leaving the real file behind unchanged.
struct LinkTarget {
    QByteArray folder; // "." for a name without one
    QByteArray name;
    bool throughLink = false; // a link was followed to get here
    QByteArray path() const { return folder + '/' + name; }
};

// False with errno set when the name is none a file has (see systemNameOf), a link cannot be
// read or they loop; a missing folder is left for the write to find.
bool resolveLinkTarget(const QString& given, LinkTarget& target);

} // namespace zorb
