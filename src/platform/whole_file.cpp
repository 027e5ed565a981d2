#include "platform/whole_file.h"

#include "platform/file_name.h"
#include "platform/file_signature.h"
#include "platform/system_name.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb {

namespace {

constexpr qsizetype readChunk = 64 * 1024;

// Opens a regular file for reading; -1 with the reason otherwise.
int openRegular(const QString& name, FileReading& failure) {
    QByteArray path;
    // Every failure counts as unreadable unless the open itself reports that nothing is there.
    failure = FileReading::Unreadable;
    if (!systemNameOf(name, path))
        return -1;
    // O_NONBLOCK lets the open of a pipe with no writer return at once. The kind and size are
    // checked afterwards on the descriptor, not on the name, so the file checked is the very file
    // that is read.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A link whose target is gone gives ENOENT too, so Missing does not prove that the name is
        // free: readBeforeChange asks isDanglingLink to tell the two apart.
        if (errno == ENOENT)
            failure = FileReading::Missing;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxReadBytes) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Room for the file and the one chunk that finds its end, so that the bytes read are never
// copied to grow.
void makeRoom(QByteArray& bytes, qsizetype size) {
    bytes.reserve(size + readChunk);
}

// Reads to the end, which may lie past the size the file had when it was opened.
bool readAll(int fd, QByteArray& bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    // One byte more than the file has, so that finding its end needs no bigger buffer and a
    // file of exactly the largest size is read.
    makeRoom(bytes, qsizetype(st.st_size));
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() >= maxReadBytes)
                return false;
            bytes.resize(qMin<qsizetype>(bytes.size() + readChunk, maxReadBytes));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += n;
    }
    bytes.truncate(filled);
    return true;
}

} // namespace

// Read here means that the file opened and passed the checks; a later read can still fail, so
// readWholeFile's own answer must be tested as well.
FileReading fileReading(const QString& name) {
    FileReading failure = FileReading::Unreadable;
    const int fd = openRegular(name, failure);
    if (fd < 0)
        return failure;
    ::close(fd);
    return FileReading::Read;
}

FileReading readWholeFile(const QString& name, QByteArray& bytes, FileSignature* signature) {
    FileReading failure = FileReading::Unreadable;
    const int fd = openRegular(name, failure);
    if (fd < 0)
        return failure;
    if (signature)
        *signature = signatureOfDescriptor(fd);
    // When this fails, bytes may hold part of the file, so a caller must go by the result and not
    // by what bytes contains.
    const bool read = readAll(fd, bytes);
    ::close(fd);
    return read ? FileReading::Read : FileReading::Unreadable;
}

QByteArray lastByteOfFile(const QString& name) {
    FileReading failure = FileReading::Unreadable;
    const int fd = openRegular(name, failure);
    if (fd < 0)
        return {};
    struct stat st {};
    char last = 0;
    // The size test comes before pread because an empty file would give the offset -1. An empty
    // result therefore stands for an empty file and for a failure alike.
    const bool read =
        ::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1;
    ::close(fd);
    return read ? QByteArray(1, last) : QByteArray();
}

qint64 regularFileSize(const QString& name) {
    QByteArray path;
    struct stat st {};
    // stat follows links and needs no right to read the file, so a size of 0 or more does not
    // promise that the file can be opened.
    if (!systemNameOf(name, path) || ::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

QString unreadableReason(const QString& name) {
    const QString file = QStringLiteral("Il file ") + printableName(name);
    QByteArray path;
    // errno is read straight after the call that set it, before any message is built, since
    // building one could change it. The same order is kept after stat below.
    if (!systemNameOf(name, path)) {
        if (errno == EISDIR)
            return QStringLiteral("Il nome ") + printableName(name) +
                   QStringLiteral(" finisce con / e non e' quello di un file");
        if (errno == ENAMETOOLONG)
            return QStringLiteral("Il nome del file ") + printableName(name) +
                   QStringLiteral(" e' troppo lungo");
        return QStringLiteral("Il nome del file ") + printableName(name) +
               QStringLiteral(" ha caratteri di controllo");
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ELOOP)
            return file + QStringLiteral(" e' un collegamento che rimanda a se stesso");
        if (errno == ENAMETOOLONG)
            return QStringLiteral("Il nome del file ") + printableName(name) +
                   QStringLiteral(" e' troppo lungo");
    } else if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        return file + QStringLiteral(" non e' un file normale");
    } else if (S_ISREG(st.st_mode) && st.st_size > maxReadBytes) {
        // The limit is shown in whole megabytes: 256 * 1024 * 1024 bytes give 256.
        return file +
               QStringLiteral(" e' troppo grande (oltre %1 MB)").arg(maxReadBytes / (1024 * 1024));
    }
    // What has no message of its own ends here: a folder, a refused permission, or a file that has
    // vanished since the failed read.
    return file + QStringLiteral(" non si puo' leggere");
}

QString nearNameOf(const QString& name) {
    const QFileInfo info(name);
    const QString wanted = info.fileName().trimmed();
    if (wanted.isEmpty())
        return {};
    const QDir folder = info.dir();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The exact name is passed over, as it is the one already found missing. The size test
        // drops entries that are no regular file, such as a link to nowhere. With "Note.txt" asked
        // for, an entry "note.txt" is a match.
        if (entry != info.fileName() && entry.trimmed().compare(wanted, Qt::CaseInsensitive) == 0 &&
            regularFileSize(folder.filePath(entry)) >= 0)
            return name.contains(QLatin1Char('/')) ? folder.filePath(entry) : entry;
    }
    return {};
}

bool isDanglingLink(const QString& name) {
    QByteArray path;
    struct stat st {};
    // lstat looks at the link itself and stat at its target. Only ENOENT from the second counts,
    // so a link that loops back on itself (ELOOP) is not called dangling.
    return systemNameOf(name, path) && ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode) &&
           ::stat(path.constData(), &st) != 0 && errno == ENOENT;
}

QString notToMakeText(const QString& name) {
    const QString file = QStringLiteral("Il file ") + printableName(name);
    // The order matters: a dangling link is named as such before its folder is looked at, and the
    // folder must exist before nearNameOf lists it. The caller must already know that the file is
    // missing, as an existing one is not noticed here.
    if (isDanglingLink(name))
        return file + QStringLiteral(" e' un collegamento a un file che non c'e' !");
    if (!QFileInfo(name).dir().exists())
        return QStringLiteral("La cartella del file ") + printableName(name) +
               QStringLiteral(" non esiste !");
    if (const QString near = nearNameOf(name); !near.isEmpty())
        return file + QStringLiteral(" non esiste, forse intendevi ") + printableName(near) +
               QStringLiteral(" ?");
    return {};
}

QString readBeforeChange(const QString& name, QByteArray& bytes, bool missingIsNew) {
    const QString nothing = QStringLiteral(", nulla e' stato scritto !");
    switch (readWholeFile(name, bytes)) {
    case FileReading::Read:
        return {};
    case FileReading::Missing:
        // Tested before missingIsNew, so that even a change allowed to make a new file does not
        // make one through a link.
        if (isDanglingLink(name))
            return QStringLiteral("Il file ") + printableName(name) +
                   QStringLiteral(" e' un collegamento a un file che non c'e'") + nothing;
        if (missingIsNew) {
            // The caller's array may hold something from before, and a new file must start from no
            // bytes.
            bytes.clear();
            return {};
        }
        return QStringLiteral("Il file ") + printableName(name) + QStringLiteral(" non c'e' piu'") +
               nothing;
    case FileReading::Unreadable:
        break;
    }
    return unreadableReason(name) + nothing;
}

void keepReadMemoryForTheNextRead() {
#ifdef __GLIBC__
    // glibc maps a block this large afresh for each read and unmaps it when freed; from the
    // heap, and kept when freed up to this much, it is there for the next read as it is.
    mallopt(M_MMAP_THRESHOLD, int(maxReadBytes + readChunk));
    mallopt(M_TRIM_THRESHOLD, int(keptReadMemory));
#endif
}

} // namespace zorb
