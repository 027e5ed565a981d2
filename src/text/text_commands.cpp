/*
 * Carries out the text-mode commands by moving data between the boxes, the grid and the shared
 * state. The two listing commands hand over to listTextFile, which reads the search text from
 * Text4 and acts on state.lastKeyCode. A click goes the other way, from the grid's current row to
 * Text3 and Text4.
 */
#include "text/text_commands.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "phone/call_log.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"
#include "text/notebook_texts.h"
#include "text/text_listing.h"

namespace zorb {

void listWholeNotebook(MainWindow& w) {
    w.Text4->clear();
    // listTextFile lists on Enter alone, and the emptied box makes it list the whole file.
    w.state.lastKeyCode = enterKeyCode;
    listTextFile(w);
    w.clock.letEventsRun();
    if (!isCallLog(w.state.textFileName))
        w.Text4->setFocus();
}

void textBoxKeyReleased(MainWindow& w, int keyCode) {
    w.Label10->setText(textCountCaption(w.Text4->text()));
    if (keyCode != enterKeyCode)
        return;
    if (w.Text4->text().size() < 2)
        showMessage(w, QStringLiteral("Inserire almeno 2 caratteri !"));
    w.state.lastListCommand = 2;
    listTextFile(w);
}

void pickUpTextLine(MainWindow& w) {
    const Grid& grid = *w.Grid1;
    const QString number = grid.textMatrix(grid.row(), 0);
    const qsizetype length = grid.textMatrix(grid.row(), 1).size();
    if (!number.isEmpty() && length > longestPickedLine) {
        // Nothing of it goes into the boxes, so no "Salva" or "Canc" can touch it from here.
        w.Text3->clear();
        w.Text4->clear();
        showMessage(w, lineTooLongText(number, length));
        return;
    }
    w.Text3->setText(number);
    // A row without a number holds no record: Text3 is now empty and Text4 keeps its text.
    if (w.Text3->text().isEmpty())
        return;
    w.Text4->setText(grid.textMatrix(grid.row(), 1));
    if (isCallLog(w.state.textFileName))
        pickLoggedCall(w);
}

} // namespace zorb
