#include "app/wiring.h"

#include "app/exit_question.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "app/startup.h"
#include "bank/entry/entry_strip.h"
#include "bank/grid_commands.h"

#include <QPushButton>

namespace zorb {

void wireWindow(MainWindow& w) {
    QObject::connect(&w, &MainWindow::firstShown, &w, [&w] { startUp(w); });
    w.closeGuard = confirmExit;
    QObject::connect(w.Command7, &QPushButton::clicked, &w, [&w] { focusGrid(w); });
    connectHelpLine(w);
    connectRegister(w);
    connectEntryStrip(w);
}

} // namespace zorb
