#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace zorb::test {

// The bytes of a file; a file that cannot be read fails the test and reads as empty.
QByteArray fileBytes(const QString& path);

// The files of a folder with their bytes (hidden ones too), and any other entry as empty;
// the folder of the files' versions is left out, as in folderSnapshot.
using Folder = std::map<QString, QByteArray>;
Folder folderAt(const QString& path);

// The names of a folder that are the safe replace's temporary files.
QStringList temporaryFilesIn(const QString& folder);

// Every entry of a folder by the bytes of its name as the system holds it, with a file's bytes
// (a folder's are "(folder)"): compared before and after, it shows that nothing in the folder
// was changed, added or removed.
std::map<std::string, std::string> folderSnapshot(const QString& folder);

// Writes a file of the current directory under the bytes of its name as given, past any
// conversion of names.
void writeByName(const std::string& name, const QByteArray& bytes);

// A fresh directory made current for the life of the object; the previous one comes back.
class TempDir {
public:
    TempDir();
    ~TempDir();
    QString path() const { return dir_.path(); }
    // Writes a file of the directory byte for byte.
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace zorb::test
