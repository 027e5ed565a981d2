#include "bank/entry/save_command.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "bank/entry/entry_checks.h"
#include "bank/entry/save_record.h"
#include "bank/movement_search.h"
#include "bank/register_read.h"
#include "history/version_commands.h"
#include "import/import_preview.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/dialogs.h"
#include "platform/text_box.h"
#include "text/line_edit.h"
#include "text/notebook_texts.h"

namespace zorb {

namespace {

// The box shows what is saved; its change handling may clean the text further.
QString showInBox(TextBox* box, const QString& text) {
    box->setText(text);
    return box->text();
}

void saveMovement(MainWindow& w) {
    SharedState& s = w.state;
    if (!entryFieldsPass(w))
        return;
    const bool euro = s.euroMode == 1;
    QString amount = w.Text5->text();
    if (euro)
        amount = showInBox(w.Text5, withEuroDecimals(amount));
    const QString date = w.Text3->text();
    const QString causale = showInBox(w.Text4, filledCausale(w.Text4->text()));
    const QString stored = storedAmountText(amount, euro, s.lirePerEuro);
    if (stored.size() > amountLength) {
        showNotice(w, QStringLiteral("Importo troppo grande !"));
        return;
    }
    const QByteArray record = movementRecord(dateKeyOf(date), causale, stored);

    // The file the question names, though another may be opened while "ok" is shown.
    const QString fileName = s.bankFileName;
    const SaveQuestion question{date,     causale,
                                amount,   w.Label1->text(),
                                fileName, formatDate(w.clock.now(), QStringLiteral("yy"))};
    if (!w.dialogs.askYesNo(s.appTitle, saveQuestionText(question), DialogIcon::None))
        return;
    // A command started while "ok" is shown runs to its end first; the insertion then reads
    // the file as that command left it.
    showNotice(w, QStringLiteral("ok"));
    const WriteOutcome saved =
        insertMovement(w.clock, fileName, record, s.bankFileToCreate == fileName);
    if (saved.failure.isEmpty())
        showNotice(w, QStringLiteral("Comando eseguito !"));
    else
        showFailure(w, saved.failure);
    // A write the disk did not confirm is in the file all the same: the listing shows it, so
    // that the movement is not saved twice.
    if (!saved.changed)
        return;
    noteChangedFile(w, fileName);
    s.readAllOnce = 1;
    if (s.lastListCommand > 1)
        searchCommand(w);
    else
        readCommand(w);
}

} // namespace

void saveCommand(MainWindow& w) {
    SharedState& s = w.state;
    if (s.fileMode == 0 && s.pendingImport)
        importPreviewed(w);
    else if (s.fileMode == 0)
        saveMovement(w);
    else if (isCallLog(s.textFileName))
        showMessage(w, QStringLiteral("Il log non e' modificabile !"));
    else
        editTextLine(w, false);
    focusGrid(w);
}

} // namespace zorb
