#include "app/grid_menu.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "platform/grid.h"

#include <QAction>

namespace zorb {

QAction* addGridCommand(MainWindow& w, const QString& caption, const QKeySequence& keys,
                        int helpIndex, std::function<void()> run) {
    auto* action = new QAction(caption, w.Grid1);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &w, [run = std::move(run)] { run(); });
    QObject::connect(action, &QAction::hovered, &w, [&w, helpIndex] {
        w.state.helpIndex = helpIndex;
        showHelp(w);
    });
    w.Grid1->addAction(action);
    w.Grid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace zorb
