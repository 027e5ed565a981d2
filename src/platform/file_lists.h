#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace zorb {

// The drives to choose from: on Linux the root and the mounted volumes, each by the folder
// where it is mounted.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Lists the drives again and shows the one holding the folder.
    void showDriveOf(const QString& folder);
    QString drive() const { return currentText(); }

signals:
    void driveChosen(const QString& root); // by the user
};

// A folder's place in the tree: the folders from the root down to it, then its subfolders,
// each indented by its depth. A double click (or Enter) on one chooses it; whoever listens
// decides whether to move there.
class DirectoryList : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // False, changing nothing, for a folder that cannot be read.
    bool setPath(const QString& folder);

signals:
    void folderChosen(const QString& folder);

private:
    QString path_;
};

// The files of one folder by name, folders and hidden files left out.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // False, changing nothing, for a folder that cannot be read.
    bool setPath(const QString& folder);

private:
    QString path_;
};

} // namespace zorb
