/*
 * Checks date, causale and amount in turn and stops at the first failure, so the user sees one
 * notice at a time.
 */
#include "bank/entry/entry_checks.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/entry/amount_entry.h"
#include "bank/entry/date_entry.h"
#include "platform/text_box.h"
#include "platform/win1252.h"

namespace zorb {

bool entryFieldsPass(MainWindow& w) {
    if (!dateTextPasses(w.Text3->text())) {
        showNotice(w, QStringLiteral("Data errata !"));
        return false;
    }
    if (w.Text4->text().isEmpty()) {
        showNotice(w, QStringLiteral("Causale mancante !"));
        return false;
    }
    // Runs before the amount check, so the capitals stay in the box even when the amount is
    // refused.
    w.Text4->setText(toUpperWindows1252(w.Text4->text()));
    if (!amountTextPasses(w.Text5->text())) {
        showNotice(w, QStringLiteral("Importo errato !"));
        return false;
    }
    return true;
}

} // namespace zorb
