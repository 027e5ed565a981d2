/*
 * Points XDG_DATA_HOME at a temporary folder for the life of the object and reads back what landed
 * in the Trash below it. The queries rely on the desktop trash layout: the entries are in files/
 * and a .trashinfo note for each in info/. The variable belongs to the whole process, so the lives
 * of two such objects must nest.
 */
#include "support/test_trash.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace zorb::test {

namespace {

const char* const dataVariable = "XDG_DATA_HOME";

} // namespace

TestTrash::TestTrash(const QString& under)
    : dir_(under + QStringLiteral("/zorb-trash-XXXXXX")), previous_(qgetenv(dataVariable)) {
    EXPECT_TRUE(dir_.isValid());
    qputenv(dataVariable, QFile::encodeName(dir_.path() + QStringLiteral("/data")));
}

TestTrash::~TestTrash() {
    // A variable that was unset comes back empty, which the XDG rules treat alike.
    qputenv(dataVariable, previous_);
}

QString TestTrash::folder() const {
    return dir_.path() + QStringLiteral("/data/Trash");
}

void TestTrash::makeImpossible() {
    QFile plain(dir_.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Only the variable changes: folder() and the queries go on looking under the first data
    // folder.
    qputenv(dataVariable, QFile::encodeName(plain.fileName() + QStringLiteral("/data")));
}

QStringList TestTrash::trashedFrom(const QString& path) const {
    QStringList names;
    const QDir info(folder() + QStringLiteral("/info"));
    for (const QString& note : info.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath(note));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << note.toStdString();
        // A note gives its path percent-encoded: "Path=/a%20b" is compared as "/a b". sizeof
        // counts the closing null, so 11 - 1 = 10 characters are chopped and "x.txt.trashinfo"
        // gives "x.txt".
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("Path=") && QUrl::fromPercentEncoding(line.mid(5)) == path &&
                note.endsWith(".trashinfo"))
                names.append(note.chopped(int(sizeof ".trashinfo") - 1));
    }
    return names;
}

QStringList TestTrash::entries() const {
    QStringList found;
    // A folder that does not exist lists as empty, so no trash yet gives an empty list.
    for (const char* part : {"files", "info"})
        for (const QString& name :
             QDir(folder() + QLatin1Char('/') + QLatin1String(part))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            found.append(QLatin1String(part) + QLatin1Char('/') + name);
    return found;
}

} // namespace zorb::test
