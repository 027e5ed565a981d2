#include "platform/file_trash.h"

#include "platform/file_removal.h"
#include "platform/system_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb {

// QFile::moveToTrash (Qt 6.4) is only called where it can finish: when it finds no trash
// folder it moves the file into files/ of the working folder and reports success, and when it
// cannot make the file's .trashinfo it tries new names for ever. So the trash it will choose
// is found here first, by its own rules, and checked.

namespace {

FileDeletion failed(int error) {
    return {FileDeletion::Outcome::Failed, error};
}

FileDeletion removed(const QString& name) {
    const int error = removeFile(name);
    return error == 0 ? FileDeletion{FileDeletion::Outcome::Removed} : failed(error);
}

// A trash folder, made for the owner alone when missing, as Qt makes it; empty when it cannot
// be a folder.
QString madeFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir())
        return path;
    return {};
}

// The trash Qt chooses: for a file on a disk other than the home folder's, that disk's own
// (.Trash/UID under a sticky .Trash at its top, else .Trash-UID); failing that, the home trash.
QString trashFor(const QString& absolutePath) {
    const QStorageInfo disk(absolutePath);
    if (disk != QStorageInfo(QDir::home())) {
        const QDir top(disk.rootPath());
        const QString uid = QString::number(::getuid());
        QString trash;
        struct stat shared {};
        if (::lstat(QFile::encodeName(top.filePath(QStringLiteral(".Trash"))).constData(),
                    &shared) == 0 &&
            S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0)
            trash = madeFolder(top.filePath(QStringLiteral(".Trash/") + uid));
        if (trash.isEmpty())
            trash = madeFolder(top.filePath(QStringLiteral(".Trash-") + uid));
        if (!trash.isEmpty())
            return trash;
    }
    // The data folder is made when missing, as the desktop's rules say; Qt alone would find
    // no trash on an account that has none yet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return {};
    return madeFolder(data + QStringLiteral("/Trash"));
}

// Qt renames the file into files/ and first makes NAME.trashinfo in info/, or NAME-0001 and
// so on when the name is taken: both folders on the file's disk (it never copies), writable,
// and room in a name for the longest note.
bool takes(const QString& trash, const QByteArray& fileName, dev_t disk) {
    for (const char* part : {"/files", "/info"}) {
        const QByteArray folder = QFile::encodeName(trash) + part;
        struct stat st {};
        if ((::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) ||
            ::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_dev != disk ||
            ::access(folder.constData(), W_OK | X_OK) != 0)
            return false;
    }
    const long nameMax =
        ::pathconf(QFile::encodeName(trash + QStringLiteral("/info")), _PC_NAME_MAX);
    const qsizetype note = qsizetype(sizeof "-00000.trashinfo") - 1;
    return fileName.size() + note <= (nameMax > 0 ? nameMax : NAME_MAX);
}

} // namespace

FileDeletion deleteFile(const QString& name) {
    QByteArray path;
    struct stat st {};
    if (!systemNameOf(name, path) || ::lstat(path.constData(), &st) != 0)
        return failed(errno);
    if (S_ISDIR(st.st_mode))
        return failed(EISDIR);
    // Neither a move nor a removal can take the file from a folder the user may not change.
    const QFileInfo file(name);
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) != 0)
        return failed(errno);
    // Qt looks through a link, so it cannot trash one to nothing; such a link holds no data.
    struct stat named {};
    if (S_ISLNK(st.st_mode) && ::stat(path.constData(), &named) != 0)
        return removed(name);
    const QString trash = trashFor(file.absoluteFilePath());
    if (trash.isEmpty() || !takes(trash, QFile::encodeName(file.fileName()), st.st_dev))
        return removed(name);
    QFile moved(name);
    if (moved.moveToTrash())
        return {FileDeletion::Outcome::Trashed};
    return failed(0); // Qt keeps the system's code to itself
}

} // namespace zorb
