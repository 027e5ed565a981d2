#include "support/temp_dir.h"

#include "platform/safe_replace.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zorb::test {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

Folder folderAt(const QString& path) {
    Folder folder;
    const QDir dir(path);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        folder[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return folder;
}

QStringList temporaryFilesIn(const QString& folder) {
    QStringList found;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        if (isTemporaryFileName(name))
            found.append(name);
    return found;
}

TempDir::TempDir() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
}

TempDir::~TempDir() {
    QDir::setCurrent(previous_);
}

void TempDir::write(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(dir_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace zorb::test
