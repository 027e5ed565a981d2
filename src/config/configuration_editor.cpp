/*
 * Swaps the main controls for a text box holding zorb.cfg, and puts them back when the edit is
 * saved or cancelled. Opening reads the file and keeps its encoding in the window's state; saving
 * checks and encodes the text with that same encoding, replaces the file, then loads it again. The
 * button captions are the only record that editing is on: "Salva" on Command35 makes the next
 * click save instead of open.
 */
#include "config/configuration_editor.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/printing.h"
#include "config/config_lines.h"
#include "config/configuration.h"
#include "history/version_commands.h"
#include "history/version_store.h"
#include "platform/clock.h"
#include "platform/memo_box.h"
#include "platform/safe_replace.h"
#include "platform/whole_file.h"

#include <QPushButton>

namespace zorb {

namespace {

const QString fileName = QString::fromLatin1(configurationFileName);

// Ends editing mode: both captions must go back, since clicks are told apart by caption alone.
void closeEditor(MainWindow& w) {
    w.Command35->setText(QStringLiteral("Config"));
    w.Command36->setText(QStringLiteral("delete"));
    w.Text7->hide();
    showMainControls(w);
}

void showFileInEditor(MainWindow& w) {
    QByteArray bytes;
    if (readWholeFile(fileName, bytes) == FileReading::Read) {
        // Kept for saveConfiguration, so a Windows-1252 file is written back as Windows-1252.
        w.state.configurationEncoding = decodeUtf8OrWindows1252(bytes).encoding;
        w.Text7->setText(configurationEditorText(bytes));
    } else {
        // A file saved after this is written as UTF-8, not in the encoding of an earlier reading.
        w.state.configurationEncoding = TextEncoding::Utf8;
        showMessage(w, QStringLiteral("NON trovo il file di configurazione !"));
    }
}

} // namespace

void openConfigurationEditor(MainWindow& w) {
    w.Command36->setText(QStringLiteral("Annulla"));
    w.Command35->setText(QStringLiteral("Salva"));
    // toggleHelp flips the state, so it is called only when help is showing.
    if (w.state.helpOn == 1)
        toggleHelp(w);
    showFileInEditor(w);
    hideMainControls(w);
    w.Text7->show();
    w.Text7->setFocus();
}

void saveConfiguration(MainWindow& w) {
    const QString text = w.Text7->text();
    const TextEncoding encoding = w.state.configurationEncoding;
    // A name the file cannot hold as typed is not saved as another: the user mends the line.
    if (const std::optional<UnsavableLine> unsavable = firstUnsavableNameLine(text, encoding)) {
        showFailure(w, unsavableLineMessage(*unsavable, encoding));
        w.Text7->setFocus();
        return;
    }
    // A write that fails keeps the old file and leaves the editor open, so no edit is lost.
    const WriteOutcome saved =
        replaceWholeFileKeepingVersion(w.clock, fileName, configurationFileOf(text, encoding),
                                       {QStringLiteral("salvata la configurazione")});
    // A write can change the file and still report a failure, so the two are tested separately.
    if (saved.changed)
        noteChangedFile(w, fileName);
    if (!saved.failure.isEmpty()) {
        showFailure(w, saved.failure);
        // Written but not confirmed: the program and the editor follow what the file holds.
        if (saved.changed) {
            loadConfiguration(w);
            showFileInEditor(w);
        }
        w.Text7->setFocus();
        return;
    }
    // The captions go back before events run, so a click handled there is not taken for a second
    // "Salva".
    closeEditor(w);
    w.clock.letEventsRun();
    loadConfiguration(w);
    focusGrid(w);
}

void cancelConfigurationEditing(MainWindow& w) {
    closeEditor(w);
}

void connectConfigurationEditor(MainWindow& w) {
    QObject::connect(w.Command35, &QPushButton::clicked, &w, [&w] {
        if (w.Command35->text() == QLatin1String("Salva"))
            saveConfiguration(w);
        else
            openConfigurationEditor(w);
    });
    QObject::connect(w.Text7, &MemoBox::doubleClicked, &w, [&w] { printText(w, w.Text7->text()); });
}

} // namespace zorb
