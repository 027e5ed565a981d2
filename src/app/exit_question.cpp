#include "app/exit_question.h"

#include "app/main_window.h"
#include "bank/printing.h"
#include "platform/dialogs.h"

namespace zorb {

bool confirmExit(MainWindow& w) {
    if (!w.dialogs.askYesNo(w.state.appTitle,
                            QStringLiteral("Sei sicuro di voler uscire dal programma ?"),
                            DialogIcon::Question))
        return false;
    // Lines printed outside a read (a text listing) wait in the open job: they are not lost.
    endReportJob(w);
    return true;
}

} // namespace zorb
