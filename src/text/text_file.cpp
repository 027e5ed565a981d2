#include "text/text_file.h"

#include "app/file_watch.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "platform/dialogs.h"
#include "platform/file_signature.h"
#include "platform/safe_replace.h"
#include "platform/text_box.h"
#include "platform/whole_file.h"
#include "text/notebook_texts.h"

namespace zorb {

namespace {

// Asks to create the missing notebook and creates it empty; true once it exists. A name that
// looks like a slip, or a link to nowhere, is said instead.
bool offerCreation(MainWindow& w) {
    const SharedState& s = w.state;
    const QString& name = s.textFileName;
    if (const QString notToMake = notToMakeText(name); !notToMake.isEmpty()) {
        showFailure(w, notToMake);
        return false;
    }
    if (!w.dialogs.askYesNo(s.appTitle,
                            QStringLiteral("Il file ") + name +
                                QStringLiteral(" NON esiste, lo vuoi creare !"),
                            DialogIcon::None))
        return false;
    const WriteOutcome created = createFile(w.clock, name, QByteArray());
    if (!created.failure.isEmpty()) {
        showFailure(w, created.failure);
        return false;
    }
    if (!created.changed)
        return true; // another program made it meanwhile
    w.dialogs.showOk(s.appTitle,
                     QStringLiteral("Il file ") + name +
                         QStringLiteral(" e' stato creato, ora puoi inserire i dati !"),
                     DialogIcon::None);
    return true;
}

// What the user is told when the notebook is not there to read; false when it is.
bool refused(MainWindow& w, FileReading reading) {
    const QString& name = w.state.textFileName;
    if (name.isEmpty()) {
        showNotice(w, QStringLiteral("NON hai scelto il file !"));
        return true;
    }
    if (reading != FileReading::Unreadable)
        return false;
    // It exists: offering to create it would offer to empty it.
    showFailure(w, unreadableReason(name) + QStringLiteral(" !"));
    return true;
}

} // namespace

NotebookRead readNotebook(MainWindow& w, QByteArray& bytes) {
    const QString& name = w.state.textFileName;
    FileSignature signature;
    const FileReading reading =
        name.isEmpty() ? FileReading::Missing : readWholeFile(name, bytes, &signature);
    if (refused(w, reading))
        return NotebookRead::Failed;
    if (reading == FileReading::Read) {
        noteListedFile(w, name, signature);
        return NotebookRead::Read;
    }
    if (isCallLog(name)) {
        // No title of its own: the box shows the program's name.
        w.dialogs.showOk(QStringLiteral("ZORB"),
                         QStringLiteral("I dati nel file zorb.log vengono inseriti "
                                        "automaticamente salvando le chiamate"),
                         DialogIcon::None);
        return NotebookRead::LogMissing;
    }
    offerCreation(w);
    return NotebookRead::Missing;
}

void openTextFile(MainWindow& w) {
    w.Text3->clear();
    const QString& name = w.state.textFileName;
    const FileReading reading = name.isEmpty() ? FileReading::Missing : fileReading(name);
    if (refused(w, reading))
        return;
    if (reading == FileReading::Read || offerCreation(w))
        updateTitle(w);
}

} // namespace zorb
