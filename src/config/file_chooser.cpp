/*
 * Runs the panel in Picture5, where a file is opened, deleted or has its name copied. The mode
 * decides what an entry means: in mode 0 names go to bankFileName and openBankFile, otherwise to
 * textFileName and openTextFile. A double click checks the name, stores it in the shared state and
 * only then calls the opener, which is given nothing but the window. Folder changes go through
 * Dir1 first, and File1 and Drive1 follow the path it ends up with.
 */
#include "config/file_chooser.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/register_read.h"
#include "config/chooser_texts.h"
#include "config/configuration_editor.h"
#include "import/import_preview.h"
#include "platform/click_label.h"
#include "platform/dialogs.h"
#include "platform/file_lists.h"
#include "platform/file_name.h"
#include "platform/file_removal.h"
#include "platform/file_trash.h"
#include "text/notebook_texts.h"
#include "text/text_file.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

namespace zorb {

namespace {

// Gives an empty name when no entry is current; deleteListedFile takes that as nothing chosen.
QString chosenEntry(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

// File1's entries are completed with File1's own folder, the one they were listed from.
QString pointedFile(const MainWindow& w, const QListWidgetItem* item) {
    return fullFileName(w.File1->path(), item->text());
}

void showPointedFile(MainWindow& w, const QListWidgetItem* item) {
    const QString name = pointedFile(w, item);
    const QFileInfo file(name);
    // An entry whose file has gone since the listing, or that is not a plain file, leaves the
    // display as it was.
    if (file.isFile())
        w.Label5->setText(fileDisplayText(name, file.size(), file.lastModified()));
}

// A name holding a control character is never opened (a NUL would cut it short where the
// system reads it, so another file would be read or made): the chooser stays as it is.
bool refusedFileName(MainWindow& w, const QString& name) {
    if (!hasControlCharacter(name))
        return false;
    showFailure(w, QStringLiteral("Il nome del file ha caratteri di controllo, non lo apro !"));
    return true;
}

void openPointedFile(MainWindow& w, const QListWidgetItem* item) {
    SharedState& s = w.state;
    const QString name = pointedFile(w, item);
    if (refusedFileName(w, name))
        return;
    // A statement is only previewed: bankFileName is not set here, so the register chosen before
    // keeps its place.
    if (s.fileMode == 0 && isStatementFile(name)) {
        w.Picture5->hide();
        previewStatement(w, name);
        return;
    }
    if (s.fileMode == 0) {
        s.bankFileName = name;
        openBankFile(w);
    } else {
        s.textFileName = name;
        openTextFile(w);
    }
    w.Picture5->hide();
}

void openBankEntry(MainWindow& w) {
    // The check comes before the state is touched, so a refused name does not replace that of the
    // file already chosen.
    if (refusedFileName(w, chosenEntry(w.List2)))
        return;
    w.state.bankFileName = chosenEntry(w.List2);
    w.Picture5->hide();
    openBankFile(w);
}

void openTextEntry(MainWindow& w) {
    SharedState& s = w.state;
    if (refusedFileName(w, chosenEntry(w.List3)))
        return;
    s.textFileName = chosenEntry(w.List3);
    w.Picture5->hide();
    openTextFile(w);
    // The call log is read only after openTextFile has been given the same name.
    if (isCallLog(s.textFileName))
        readCommand(w);
}

// The chooser's lists show the folder afresh each time it opens.
void showCurrentFolder(MainWindow& w) {
    // Setting Dir1 to its own path lists the folder again; if that fails, as for a folder removed
    // meanwhile, the working directory takes its place.
    if (!w.Dir1->setPath(w.Dir1->path()))
        w.Dir1->setPath(QDir::currentPath());
    // Both take the path from Dir1 after the possible fallback, so the three lists agree.
    w.File1->setPath(w.Dir1->path());
    w.Drive1->showDriveOf(w.Dir1->path());
}

// The same for a folder: nothing is listed, or later opened, under such a path.
void openFolder(MainWindow& w, const QString& folder) {
    if (hasControlCharacter(folder)) {
        showFailure(
            w, QStringLiteral("Il nome della cartella ha caratteri di controllo, non la apro !"));
        return;
    }
    // File1 moves only when Dir1 accepted the folder; otherwise both stay on the previous one.
    if (w.Dir1->setPath(folder))
        w.File1->setPath(w.Dir1->path());
}

void chooseDrive(MainWindow& w, const QString& root) {
    if (w.Dir1->setPath(root))
        w.File1->setPath(w.Dir1->path());
    else
        w.Drive1->showDriveOf(w.Dir1->path()); // a drive that cannot be read changes nothing
}

// "delete", or "Annulla" while the configuration editor is open.
void deleteOrCancel(MainWindow& w) {
    // The configuration editor borrows this button, and its caption tells which of the two jobs a
    // click means.
    if (w.Command36->text() == QLatin1String("Annulla"))
        cancelConfigurationEditing(w);
    else
        deleteListedFile(w);
}

} // namespace

QListWidget* listOfMode(const MainWindow& w) {
    return w.state.fileMode == 0 ? w.List2 : w.List3;
}

void showListOfMode(MainWindow& w) {
    // The two lists are switched together, so the one left over from the other mode does not stay
    // in front.
    w.List2->setVisible(w.state.fileMode == 0);
    w.List3->setVisible(w.state.fileMode == 1);
    w.Command34->setText(QStringLiteral("chiudi"));
}

void toggleChooser(MainWindow& w) {
    if (w.Picture5->isVisible()) {
        w.Picture5->hide();
    } else {
        // The folder is read before the panel appears, and the list of the mode is then put in
        // front, whatever view was left when the panel was last hidden.
        showCurrentFolder(w);
        w.Picture5->show();
        showListOfMode(w);
    }
    focusGrid(w);
}

void toggleAllDrives(MainWindow& w) {
    // The caption holds the state: "chiudi" means the list of the mode is in front, and hiding it
    // uncovers the drive, folder and file lists.
    if (w.Command34->text() == QLatin1String("chiudi")) {
        w.Command34->setText(QStringLiteral("default"));
        listOfMode(w)->hide();
    } else {
        showListOfMode(w);
    }
}

void deleteListedFile(MainWindow& w) {
    SharedState& s = w.state;
    QListWidget* list = listOfMode(w);
    // A copy of the text, so the name can still go into the final message after its list entry is
    // deleted.
    const QString name = chosenEntry(list);
    if (name.isEmpty()) {
        showMessage(w, QStringLiteral("Non hai scelto il file !"));
        return;
    }
    if (!w.dialogs.askYesNo(s.appTitle,
                            QStringLiteral("Sei sicuro di voler cancellare il file ") + name +
                                QStringLiteral(" ?"),
                            DialogIcon::None))
        return;
    // Only a file that is gone leaves the list.
    const FileDeletion deletion = deleteFile(name);
    if (deletion.outcome == FileDeletion::Outcome::Failed) {
        showFailure(w, notRemovedText(name, deletion.error));
        return;
    }
    // takeItem removes the entry from the list without freeing it, so it is deleted here.
    delete list->takeItem(list->row(list->currentItem()));
    showMessage(w, QStringLiteral("File ") + name +
                       (deletion.outcome == FileDeletion::Outcome::Trashed
                            ? QStringLiteral(" spostato nel cestino")
                            : QStringLiteral(" Cancellato")));
}

void copyChosenName(MainWindow& w) {
    // The display holds either a bare entry of List2 or List3 or the longer text of
    // showPointedFile, so the name is picked out of it first.
    const QString name = nameOnDisplay(w.Label5->text());
    QApplication::clipboard()->setText(name);
    showNotice(w, name + QStringLiteral(" in memoria !"));
}

void connectFileChooser(MainWindow& w) {
    const std::pair<QPushButton*, void (*)(MainWindow&)> buttons[] = {
        {w.Command2, toggleChooser},
        {w.Command34, toggleAllDrives},
        {w.Command36, deleteOrCancel},
    };
    // The handler is copied into the lambda, because the array and the loop variables are gone by
    // the time a button is clicked.
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QPushButton::clicked, &w, [&w, run = handler] { run(w); });
    QObject::connect(w.Command37, &QPushButton::clicked, w.Picture5, &QWidget::hide);
    QObject::connect(w.Label5, &ClickLabel::clicked, &w, [&w] { copyChosenName(w); });

    QObject::connect(w.Drive1, &DriveList::driveChosen, &w,
                     [&w](const QString& root) { chooseDrive(w, root); });
    QObject::connect(w.Dir1, &DirectoryList::folderChosen, &w,
                     [&w](const QString& folder) { openFolder(w, folder); });
    QObject::connect(w.File1, &QListWidget::itemClicked, &w,
                     [&w](QListWidgetItem* item) { showPointedFile(w, item); });
    // Qt signals the first click of a double click too, so the file's details are shown before it
    // is opened.
    QObject::connect(w.File1, &QListWidget::itemDoubleClicked, &w,
                     [&w](QListWidgetItem* item) { openPointedFile(w, item); });
    // Entries of the default lists are shown as they stand, without looking up the file's size or
    // date as for File1.
    for (QListWidget* list : {w.List2, w.List3})
        QObject::connect(list, &QListWidget::itemClicked, &w,
                         [&w](QListWidgetItem* item) { w.Label5->setText(item->text()); });
    QObject::connect(w.List2, &QListWidget::itemDoubleClicked, &w, [&w] { openBankEntry(w); });
    QObject::connect(w.List3, &QListWidget::itemDoubleClicked, &w, [&w] { openTextEntry(w); });
    connectConfigurationEditor(w);
}

} // namespace zorb
