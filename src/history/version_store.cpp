#include "history/version_store.h"

#include "config/config_lines.h"
#include "config/configuration.h"
#include "history/line_delta.h"
#include "history/version_history.h"
#include "platform/clock.h"
#include "platform/error_reason.h"
#include "platform/folder_lock.h"
#include "platform/link_target.h"
#include "platform/private_folder.h"
#include "platform/system_name.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zorb {

namespace {

struct VersionName {
    qint64 sequence = 0;
    QString path;
    bool operator<(const VersionName& other) const { return sequence < other.sequence; }
};

QString versionFolderOf(const LinkTarget& target) {
    return nameOfSystem(target.folder) + QLatin1Char('/') + QLatin1String(versionFolderName);
}

// The version files of the file in the folder, oldest first.
QList<VersionName> versionNames(const QString& folder, const QString& fileName) {
    QList<VersionName> names;
    // Hidden entries count because the versions of a file whose name starts with a dot start with
    // one too. Sorting is left to the sequence: in the names the time comes first, which a clock
    // set back would put out of order.
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& entry : entries)
        if (const qint64 sequence = versionSequenceOf(entry, fileName); sequence > 0)
            names.append({sequence, folder + QLatin1Char('/') + entry});
    std::sort(names.begin(), names.end());
    return names;
}

QString notKeptText(const QString& fileName, const QString& why) {
    return QStringLiteral("La versione precedente di %1 non e' stata salvata%2, il file non "
                          "e' stato cambiato !")
        .arg(fileName, why);
}

// A file that cannot be read and one that is damaged give the same answer: nothing.
std::optional<Version> readVersion(const QString& path) {
    QByteArray bytes;
    if (readWholeFile(path, bytes) != FileReading::Read)
        return std::nullopt;
    return versionOfFile(bytes);
}

// The version that leaves the newest whole ones is kept as a delta from the next newer one.
// Only disk is at stake: a failure leaves it whole.
void keepAsDelta(const FolderLock& lock, const VersionName& older, const VersionName& newer) {
    std::optional<Version> version = readVersion(older.path);
    const std::optional<Version> next = readVersion(newer.path);
    // A version already a delta is left as it is, and the newer one must be whole because its
    // stored content is the base of the delta.
    if (!version || !next || !version->whole || !next->whole)
        return;
    version->content = deltaOf(next->content, version->content);
    version->whole = false;
    replaceFile(lock, older.path, versionFileBytes(*version));
}

} // namespace

// The configuration is read at each call. Without a readable file or a value the default holds; a
// value of 0 or less counts as 1, so the newest version stays.
int keptVersionCount() {
    QByteArray bytes;
    if (readWholeFile(QString::fromLatin1(configurationFileName), bytes) != FileReading::Read)
        return keptVersions;
    return std::max(1, parseConfiguration(bytes).keptVersions.value_or(keptVersions));
}

KeptVersion keepVersion(Clock& clock, const FolderLock& lock, QByteArrayView before,
                        QByteArrayView after, const VersionNote& note) {
    const LinkTarget& target = lock.target();
    const QString fileName = nameOfSystem(target.name);
    const QString folder = versionFolderOf(target);
    if (const int error = makePrivateFolder(folder); error != 0)
        return {notKeptText(fileName, errorReason(error))};

    const QList<VersionName> names = versionNames(folder, fileName);
    Version version;
    version.sequence = names.isEmpty() ? 1 : names.back().sequence + 1;
    const QDateTime now = clock.now();
    version.time = now.addMSecs(-now.time().msec());
    version.kind = note.kind;
    version.undoes = note.undoes;
    version.description = note.description;
    version.after = contentDigest(after);
    version.content = before.toByteArray();
    const QString path =
        folder + QLatin1Char('/') + versionFileName(fileName, version.time, version.sequence);

    const FolderLock versionsLock(path, clock);
    if (!versionsLock.mayWrite())
        return {notKeptText(fileName, QString())};
    // Not confirmed by the disk is not kept: the change waits for a version that surely is.
    const ReplaceResult written = replaceFile(versionsLock, path, versionFileBytes(version));
    if (!written.ok()) {
        if (written.failedAt == ReplaceResult::Step::FlushDirectory)
            QFile::remove(path);
        return {notKeptText(fileName, errorReason(written.error))};
    }
    return {{}, path};
}

void settleVersion(Clock& clock, const FolderLock& lock, const KeptVersion& kept, bool changed) {
    if (kept.path.isEmpty())
        return;
    if (!changed) {
        QFile::remove(kept.path);
        return;
    }
    const QString folder = QFileInfo(kept.path).path();
    const QList<VersionName> names = versionNames(folder, nameOfSystem(lock.target().name));
    const FolderLock versionsLock(kept.path, clock);
    if (!versionsLock.mayWrite())
        return;
    if (names.size() > wholeVersions)
        keepAsDelta(versionsLock, names[names.size() - 1 - wholeVersions],
                    names[names.size() - wholeVersions]);
    const qsizetype keptCount = keptVersionCount();
    for (qsizetype i = 0; i + keptCount < names.size(); ++i)
        QFile::remove(names[i].path);
}

// The content before must be what the file holds under this lock, since it is what "Annulla"
// brings back. A version that cannot be kept stops the change before the file is touched.
WriteOutcome replaceKeepingVersion(Clock& clock, const FolderLock& lock, const QString& file,
                                   QByteArrayView before, const QByteArray& after,
                                   const VersionNote& note) {
    const KeptVersion kept = keepVersion(clock, lock, before, after, note);
    if (!kept.failure.isEmpty())
        return {kept.failure};
    const WriteOutcome outcome = writeOutcome(file, replaceFile(lock, file, after));
    // Whether the file changed decides, not whether the outcome carries a message.
    settleVersion(clock, lock, kept, outcome.changed);
    return outcome;
}

WriteOutcome replaceWholeFileKeepingVersion(Clock& clock, const QString& file,
                                            const QByteArray& content, const VersionNote& note) {
    // Locked before reading, so the content kept as the version is read under the same lock as the
    // replacement.
    const FolderLock lock(file, clock);
    if (!lock.mayWrite())
        return {lock.failureText(file)};
    // A missing file has no earlier content, so no version is made. Other reading troubles do not
    // pass here: they go to readBeforeChange, whose failure ends the call.
    if (fileReading(file) == FileReading::Missing)
        return writeOutcome(file, replaceFile(lock, file, content));
    QByteArray bytes;
    if (const QString failure = readBeforeChange(file, bytes); !failure.isEmpty())
        return {failure};
    return replaceKeepingVersion(clock, lock, file, bytes, content, note);
}

FileVersions versionsOf(const QString& file) {
    FileVersions found;
    LinkTarget target;
    if (!resolveLinkTarget(file, target))
        return found;
    for (const VersionName& name :
         versionNames(versionFolderOf(target), nameOfSystem(target.name))) {
        if (std::optional<Version> version = readVersion(name.path))
            found.versions.append(std::move(*version));
        else
            found.damaged.append(name.sequence);
    }
    return found;
}

namespace {

// A version's content from the next newer one's: its own when whole, else its delta applied
// to the next newer one's, which must be there.
std::optional<QByteArray> contentAfter(const Version& version, const Version* newer,
                                       const std::optional<QByteArray>& newerContent) {
    if (version.whole)
        return version.content;
    // The numbers must be consecutive: if 7 is damaged, version 6 finds 8 as its neighbour, and
    // its delta would be applied to the wrong base.
    if (!newer || newer->sequence != version.sequence + 1 || !newerContent)
        return std::nullopt;
    return appliedDelta(*newerContent, version.content);
}

} // namespace

std::optional<QByteArray> versionContent(const FileVersions& versions, qint64 sequence,
                                         QString& failure) {
    const QList<Version>& all = versions.versions;
    const auto at = std::find_if(all.begin(), all.end(),
                                 [sequence](const Version& v) { return v.sequence == sequence; });
    // The nearest whole version from the wanted one on is enough to start from. If the wanted one
    // is not listed, this search starts at the end and finds nothing.
    const auto whole = std::find_if(at, all.end(), [](const Version& v) { return v.whole; });
    std::optional<QByteArray> content;
    if (at != all.end() && whole != all.end())
        for (auto v = whole + 1; v != at;) {
            --v;
            content = contentAfter(*v, v + 1 == all.end() ? nullptr : &*(v + 1), content);
            if (!content)
                break;
        }
    if (!content)
        failure = QStringLiteral("La versione n. %1 e' danneggiata o manca, non la ripristino !")
                      .arg(sequence);
    return content;
}

// The results stand at the same indexes as the versions. Going from the newest back applies each
// delta once; where one cannot be rebuilt, the older deltas stay empty too, up to the next whole
// version.
QList<std::optional<QByteArray>> versionContents(const FileVersions& versions) {
    const QList<Version>& all = versions.versions;
    QList<std::optional<QByteArray>> contents(all.size());
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        contents[i] = contentAfter(all[i], i + 1 < all.size() ? &all[i + 1] : nullptr,
                                   i + 1 < all.size() ? contents[i + 1] : std::nullopt);
    return contents;
}

} // namespace zorb
