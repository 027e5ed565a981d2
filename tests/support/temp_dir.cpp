/*
 * Gives a test a scratch directory that is also the current one, and ways to write files and to
 * read back what a folder holds. folderAt reads through Qt's file names, folderSnapshot through
 * system calls with the raw bytes of each name; both skip the version folder, so keeping versions
 * does not alter a comparison.
 */
#include "support/temp_dir.h"
#include "history/version_store.h"

#include "platform/safe_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>

namespace zorb::test {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // EXPECT, since gtest's ASSERT macros return without a value and fit only void functions. The
    // same holds for folderSnapshot and the constructor.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

Folder folderAt(const QString& path) {
    Folder folder;
    const QDir dir(path);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String(versionFolderName))
            continue; // the files' versions, which their own tests look at
        // A pipe would never answer a read.
        QFile file(dir.filePath(name));
        // isFile() comes first so that open() is not reached for a pipe or a folder. A plain file
        // that cannot be opened is kept as empty too, without failing the test.
        const bool readable = QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
        folder[name] = readable ? file.readAll() : QByteArray();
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

std::map<std::string, std::string> folderSnapshot(const QString& folder) {
    std::map<std::string, std::string> entries;
    const std::string path = QFile::encodeName(folder).toStdString();
    // The directory is closed on every way out; a null pointer is not passed to closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
    EXPECT_TRUE(dir) << path;
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == versionFolderName)
            continue;
        const std::string full = path + "/" + name;
        // lstat does not follow links, so a link to a folder is not recorded as "(folder)".
        struct stat info {};
        EXPECT_EQ(::lstat(full.c_str(), &info), 0) << full;
        if (S_ISDIR(info.st_mode)) {
            entries[name] = "(folder)";
            continue;
        }
        std::ifstream in(full, std::ios::binary);
        EXPECT_TRUE(in) << full;
        entries[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return entries;
}

void writeByName(const std::string& name, const QByteArray& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out) << name;
    out.write(bytes.constData(), bytes.size());
    // Flushing here brings out a failed write while it can still be reported; the destructor would
    // drop the error.
    ASSERT_TRUE(out.flush()) << name;
}

// The old path is read before the body changes the current directory.
TempDir::TempDir() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
}

TempDir::~TempDir() {
    // Members are destroyed after this body, so the process has left the directory before dir_
    // removes it.
    QDir::setCurrent(previous_);
}

void TempDir::write(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(dir_.path()).filePath(name));
    // A failed ASSERT leaves this method only; the test that called it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace zorb::test
