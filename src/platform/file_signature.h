#pragma once

#include <QString>
#include <QtGlobal>

namespace zorb {

// Tells one state of a file from another without reading it: a rewrite makes a new inode, an
// append changes the size and the time.
struct FileSignature {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1; // -1: no such file
    qint64 modifiedNs = 0;
    bool operator==(const FileSignature&) const = default;
};

FileSignature signatureOf(const QString& name); // through links
FileSignature signatureOfDescriptor(int fd);

// The states this program's own writes left, so that a change it made itself is not taken for
// another program's. The writers remember each one before they let the folder go.
void rememberOwnWrite(const FileSignature& signature);
bool isOwnWrite(const FileSignature& signature);

} // namespace zorb
