#include "app/exit_question.h"

#include "app/main_window.h"
#include "platform/dialogs.h"

namespace zorb {

bool confirmExit(MainWindow& w) {
    return w.dialogs.askYesNo(w.state.appTitle,
                              QStringLiteral("Sei sicuro di voler uscire dal programma ?"),
                              DialogIcon::Question);
}

} // namespace zorb
