#include "bank/movement_search.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/register_read.h"
#include "platform/blanks.h"
#include "platform/click_label.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"
#include "platform/win1252.h"
#include "text/text_listing.h"

namespace zorb {

namespace {

void searchMovements(MainWindow& w) {
    SharedState& s = w.state;
    s.matchFound = 0;
    w.Text4->setText(toUpperWindows1252(w.Text4->text()));
    w.Text4->end(false);
    s.searchText = trimBlanks(w.Text4->text());
    s.searchMode = 1;
    readRegister(w);
    // A search asked for during another read runs after it, and speaks for itself there.
    if (!s.readRunning && s.matchFound == 0)
        showMessage(w, QStringLiteral("Ricerca negativa !"));
}

} // namespace

void searchCommand(MainWindow& w) {
    SharedState& s = w.state;
    const bool bankMode = s.fileMode == 0;
    // With an amount typed and no causale, the search is for the amount in the other currency,
    // which is how it is stored in lire.
    if (bankMode && !w.Label4->text().isEmpty() && w.Text4->text().isEmpty()) {
        s.searchText = w.Label4->text();
        s.searchMode = 1;
        readRegister(w);
        return;
    }
    // Blanks alone search movements for nothing: with no date either, the search would list
    // every movement with no sums.
    const QString text = w.Text4->text();
    const bool tooShort = text.size() < 2 || (bankMode && trimBlanks(text).isEmpty());
    if (tooShort && w.Text3->text().isEmpty()) {
        s.searchText.clear();
        showNotice(w, QStringLiteral("Inserire almeno 2 caratteri !"));
        w.Text4->setFocus();
        return;
    }
    if (bankMode) {
        searchMovements(w);
    } else {
        s.lastKeyCode = enterKeyCode;
        listTextFile(w);
    }
    s.lastListCommand = 2;
    w.Text4->setFocus();
}

} // namespace zorb
