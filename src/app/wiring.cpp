#include "app/wiring.h"

#include "app/exit_question.h"
#include "app/file_watch.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "app/mode_switch.h"
#include "app/quick_files.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bank/entry/entry_strip.h"
#include "bank/export_command.h"
#include "bank/grid_commands.h"
#include "charts/chart_commands.h"
#include "config/file_chooser.h"
#include "history/version_commands.h"
#include "import/import_preview.h"
#include "phone/dialer.h"
#include "platform/click_label.h"

#include <QPushButton>

namespace zorb {

void wireWindow(MainWindow& w) {
    QObject::connect(&w, &MainWindow::firstShown, &w, [&w] { startUp(w); });
    w.closeGuard = confirmExit;
    QObject::connect(w.Command7, &QPushButton::clicked, &w, [&w] { focusGrid(w); });
    connectHelpLine(w);
    QObject::connect(w.Label3, &ClickLabel::clicked, &w, [&w] { switchMode(w); });
    connectQuickFiles(w);
    connectRegister(w);
    connectEntryStrip(w);
    connectDialer(w);
    connectFileChooser(w);
    connectFileWatch(w);
    // Last: they hear every other command's press before the command runs.
    connectImportPreview(w);
    connectVersionCommands(w);
    // Its menu items after theirs; it hears no command's press.
    connectCharts(w);
    connectExportCommand(w);
    // Before the window is first shown, which places it whole on its screen at this zoom.
    connectZoom(w);
}

} // namespace zorb
