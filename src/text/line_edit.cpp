/*
 * Carries out the save or delete of one notebook line from the window's boxes: Text4 gives the
 * text and Text3 the record. After a yes, the notebook functions make the change and return a
 * string, empty on success, that decides between the notice and the failure message. The list is
 * run again whether the answer was yes or no.
 */
#include "text/line_edit.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/movement_search.h"
#include "bank/register_read.h"
#include "history/version_commands.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/text_box.h"
#include "text/notebook_changes.h"
#include "text/notebook_texts.h"

namespace zorb {

namespace {

QString changeNotebook(Clock& clock, const QString& fileName, const QString& recordBox,
                       const QString& text, bool deleteRequest) {
    if (recordBox.isEmpty())
        return appendNotebookLine(clock, fileName, text);
    return deleteRequest ? removeNotebookLine(clock, fileName, recordBox)
                         : replaceNotebookLine(clock, fileName, recordBox, text);
}

} // namespace

void editTextLine(MainWindow& w, bool deleteRequest) {
    SharedState& s = w.state;
    const QString text = w.Text4->text();
    // A text of a single character is refused like an empty one, before any question is asked.
    if (text.size() < 2) {
        showMessage(w, QStringLiteral("Dati Mancanti !"));
        return;
    }
    // The change is the one the question showed, whatever happens while it is open.
    const QString recordBox = w.Text3->text();
    // Copied, like the two boxes, because events can change the shared state while the question is
    // open.
    const QString fileName = s.textFileName;
    if (w.dialogs.askYesNo(s.appTitle, editQuestionText(deleteRequest, recordBox, text),
                           DialogIcon::None)) {
        const QString failure = changeNotebook(w.clock, fileName, recordBox, text, deleteRequest);
        if (failure.isEmpty()) {
            noteChangedFile(w, fileName);
            showNotice(w, QStringLiteral("Comando eseguito !"));
        } else {
            showFailure(w, failure);
        }
    }
    if (deleteRequest)
        w.Text3->clear();
    w.clock.letEventsRun();
    // The box held the line being edited; the search text goes back before the list is run again.
    w.Text4->setText(s.searchText);
    if (s.lastListCommand > 1)
        searchCommand(w);
    else
        readCommand(w);
}

} // namespace zorb
