#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zorb::test {

// A trash of the test's own: XDG_DATA_HOME names a fresh folder (under the given one) for the
// life of the object, where the home trash is made, so that what a test trashes is found there
// alone.
class TestTrash {
public:
    explicit TestTrash(const QString& under = QDir::tempPath());
    ~TestTrash();
    TestTrash(const TestTrash&) = delete;
    TestTrash& operator=(const TestTrash&) = delete;

    // Where the trash must be, under Trash/.
    QString folder() const;
    // Gives the account no trash at all: the data folder is to be under a plain file, where
    // no folder can be made, as a read-only home would be for a user who is not root.
    void makeImpossible();
    // The names in files/ whose note in info/ gives the path as the file's place.
    QStringList trashedFrom(const QString& path) const;
    // Every entry of files/ and info/.
    QStringList entries() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace zorb::test
