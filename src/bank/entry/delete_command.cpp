/*
 * Deletes a movement in bank mode or a text line otherwise. The movement is the one an earlier
 * grid click left in the shared state; it is removed after a yes, and a changed file is noted and
 * listed again.
 */
#include "bank/entry/delete_command.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_rewrite.h"
#include "bank/register_read.h"
#include "history/version_commands.h"
#include "platform/dialogs.h"
#include "platform/numeric_value.h"
#include "platform/text_box.h"
#include "text/line_edit.h"

namespace zorb {

namespace {

void removePicked(MainWindow& w, int number) {
    SharedState& s = w.state;
    const WriteOutcome removed =
        removeMovement(w.clock, s.bankFileName, number, {s.selectedDate, s.selectedCausale});
    if (removed.failure.isEmpty())
        showNotice(w, QStringLiteral("Comando eseguito !"));
    else
        showFailure(w, removed.failure);
    if (removed.changed)
        noteChangedFile(w, s.bankFileName);
    // The change decides, not the failure text: a removal that reports a failure may still have
    // altered the file.
    if (!removed.changed)
        return;
    readCommand(w);
}

void deleteMovement(MainWindow& w) {
    SharedState& s = w.state;
    const int number = s.selectedRecordNumber;
    // Zero means no pick, and the count itself is refused: with recordCount 10, 1 to 9 pass.
    if (number >= 1 && number < s.recordCount) {
        if (w.dialogs.askYesNo(s.appTitle,
                               QStringLiteral("Vuoi cancellare il record n. ") +
                                   QString::number(number) + QStringLiteral(" ?"),
                               DialogIcon::None)) {
            // Set around the call because the read happens inside it, and reset even when nothing
            // was removed.
            s.readAllOnce = 1;
            removePicked(w, number);
            s.readAllOnce = 0;
        }
    } else {
        showMessage(w, QStringLiteral("NON hai scelto il record !"));
    }
    // Dropped after a refusal too, so each deletion needs a new pick.
    s.selectedRecordNumber = 0;
}

} // namespace

void deleteCommand(MainWindow& w) {
    if (w.state.fileMode == 0)
        deleteMovement(w);
    else if (numericValue(w.Text3->text()) != 0)
        editTextLine(w, true);
    else
        showNotice(w, QStringLiteral("Manca il numero del record !"));
    focusGrid(w);
}

} // namespace zorb
