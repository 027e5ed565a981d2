/*
 * Adds commands to the grid's context menu, each with its shortcuts and help text, and hooks code
 * to the press of the window's buttons and click labels.
 */
#include "app/grid_menu.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "platform/click_label.h"
#include "platform/grid.h"

#include <QAction>
#include <QPushButton>

namespace zorb {

QAction* addGridCommand(MainWindow& w, const QString& caption, const QList<QKeySequence>& keys,
                        int helpIndex, std::function<void()> run) {
    auto* action = new QAction(caption, w.Grid1);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &w, [run = std::move(run)] { run(); });
    QObject::connect(action, &QAction::hovered, &w, [&w, helpIndex] {
        w.state.helpIndex = helpIndex;
        showHelp(w);
    });
    // A shortcut works only once its action is added to a widget; the same list of actions fills
    // the menu, in the order added.
    w.Grid1->addAction(action);
    w.Grid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void onEveryCommand(MainWindow& w, const QPushButton* except, const std::function<void()>& run) {
    // Only controls that exist now are connected, so call this after the window's are built.
    for (QPushButton* button : w.findChildren<QPushButton*>())
        if (button != except)
            QObject::connect(button, &QPushButton::pressed, &w, run);
    for (ClickLabel* label : w.findChildren<ClickLabel*>())
        QObject::connect(label, &ClickLabel::pressed, &w, run);
}

} // namespace zorb
