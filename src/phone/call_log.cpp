/*
 * Finishes a call by writing its line to the log, and turns a line of the log back into a call.
 * logCall completes the stamp that dialNumber left in the shared state with the duration and the
 * called entry. pickLoggedCall only fills the two boxes and moves the focus; dialling again is
 * left to the user.
 */
#include "phone/call_log.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/register_read.h"
#include "history/version_commands.h"
#include "phone/call_log_lines.h"
#include "phone/dialer.h"
#include "platform/clock.h"
#include "platform/drag_panel.h"
#include "platform/text_box.h"
#include "text/notebook_changes.h"
#include "text/notebook_texts.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace zorb {

void logCall(MainWindow& w) {
    SharedState& s = w.state;
    // letEventsRun can handle another click on the same button; the flag turns that nested call
    // away, so it cannot lengthen and append the line while this one is at work.
    if (s.loggingCall)
        return;
    const QScopedValueRollback logging(s.loggingCall, true);
    if (s.callDialled == 1) {
        s.callLogLine = loggedCallLine(s.callLogLine, s.callStart.secsTo(w.clock.now()),
                                       w.Text8->text(), w.Text4->text());
        const QString failure = appendNotebookLine(w.clock, callLogName(), s.callLogLine);
        w.clock.letEventsRun();
        if (failure.isEmpty()) {
            noteChangedFile(w, callLogName());
            showNotice(w, QStringLiteral("Chiamata salvata su zorb.log !"));
        } else {
            showFailure(w, failure);
        }
    }
    hideMessage(w);
    w.clock.letEventsRun();
    hideLogButtons(w);
    w.clock.letEventsRun();
    if (isCallLog(s.textFileName))
        readCommand(w);
}

void pickLoggedCall(MainWindow& w) {
    const LoggedCall call = loggedCallOf(w.Text4->text());
    w.Picture1->show();
    w.Text8->setText(call.number);
    w.Text4->setText(call.textBox);
    w.Command18->setFocus();
    w.state.messageText = QStringLiteral("Click on o usa invio per chiamare");
    showStatus(w);
}

} // namespace zorb
