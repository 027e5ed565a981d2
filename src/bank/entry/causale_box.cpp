#include "bank/entry/causale_box.h"

#include "app/main_window.h"
#include "bank/bank_file.h"
#include "bank/movement_search.h"
#include "platform/blanks.h"
#include "platform/click_label.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"
#include "platform/win1252.h"
#include "text/text_commands.h"

namespace zorb {

namespace {

// Enter inserts nothing in this box, so what the user sees is reproduced from the caret: at
// the end the text stays, anywhere else (or with a pasted line break) the box is emptied.
void enterPressed(TextBox& box) {
    if (box.cursorPosition() < box.text().size() || holdsLineBreak(box.text()))
        box.clear();
}

} // namespace

void causaleKeyReleased(MainWindow& w, int keyCode) {
    SharedState& s = w.state;
    TextBox& box = *w.Text4;
    s.lastKeyCode = keyCode;
    if (keyCode == escapeKeyCode)
        box.clear();
    if (keyCode == enterKeyCode)
        enterPressed(box);
    if (s.fileMode != 0) {
        textBoxKeyReleased(w, keyCode);
        return;
    }
    if (windows1252Length(box.text()) > causaleLength)
        box.setText(windows1252Left(box.text(), causaleLength)); // the caret goes to the end
    showCausaleCount(w);
    if (keyCode == enterKeyCode) {
        s.searchText = trimBlanks(toUpperWindows1252(box.text()));
        searchCommand(w);
    }
}

void showCausaleCount(MainWindow& w) {
    w.Label10->setText(QStringLiteral("Causale max %1 caratteri (%2)")
                           .arg(causaleLength)
                           .arg(windows1252Length(w.Text4->text())));
}

void clearCausaleBox(MainWindow& w) {
    w.Text4->clear();
    w.Text4->setFocus();
}

} // namespace zorb
