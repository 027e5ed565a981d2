/*
 * Fills three widgets that pick a drive, a folder and a file, reading the file system afresh at
 * each call. Activating a drive or a folder only emits a signal; the rows change when showDriveOf
 * or setPath is called. Both setPath functions read the folder before they touch path_ or the
 * rows, so a failure leaves the old listing whole.
 */
#include "platform/file_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace zorb {

namespace {

// The full path is stored beside the row's text, which is indented and shows only a folder's name.
constexpr int pathRole = Qt::UserRole;

// The entries of a readable folder, or nothing (as opposed to an empty list) when it cannot
// be read.
std::optional<QStringList> entriesOf(const QString& folder, QDir::Filters filters) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    return dir.entryList(filters, QDir::Name | QDir::IgnoreCase);
}

void addEntry(QListWidget* list, const QString& text, int depth, const QString& path) {
    auto* item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + text, list);
    item->setData(pathRole, path);
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    // The activated signal comes from the user's choice alone, so refilling the list in
    // showDriveOf does not emit driveChosen.
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveList::showDriveOf(const QString& folder) {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    roots.sort();
    roots.removeDuplicates();
    const QString current = QStorageInfo(folder).rootPath();
    // The folder's own volume may have been filtered out above; adding it makes sure that indexOf
    // finds it below.
    if (!roots.contains(current))
        roots.append(current);
    clear();
    addItems(roots);
    setCurrentIndex(int(roots.indexOf(current)));
}

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit folderChosen(item->data(pathRole).toString()); });
}

bool DirectoryList::setPath(const QString& folder) {
    // Resolves links, so the walk up follows the real parents; empty when the folder does not
    // exist.
    const QString path = QDir(folder).canonicalPath();
    if (path.isEmpty())
        return false;
    const std::optional<QStringList> subfolders =
        entriesOf(path, QDir::Dirs | QDir::NoDotAndDotDot);
    if (!subfolders)
        return false;
    path_ = path;
    clear();
    QStringList ancestors;
    // For /usr/share this collects /usr and /usr/share. The root is left out and added by hand,
    // because its fileName() is empty. Depth then ends at 3, which indents the subfolders by six
    // spaces.
    for (QDir up(path); !up.isRoot(); up.cdUp())
        ancestors.prepend(up.path());
    addEntry(this, QDir::rootPath(), 0, QDir::rootPath());
    int depth = 1;
    for (const QString& ancestor : ancestors)
        addEntry(this, QFileInfo(ancestor).fileName(), depth++, ancestor);
    // The last row is still the folder itself here; once the subfolders are added it no longer is.
    setCurrentRow(count() - 1);
    const QDir here(path);
    for (const QString& name : *subfolders)
        addEntry(this, name, depth, here.filePath(name));
    return true;
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

bool FileList::setPath(const QString& folder) {
    const std::optional<QStringList> files = entriesOf(folder, QDir::Files);
    if (!files)
        return false;
    // Links in the path stay as given, unlike in DirectoryList.
    path_ = QDir(folder).absolutePath();
    clear();
    addItems(*files);
    return true;
}

} // namespace zorb
