#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;

namespace zorb {

class MainWindow;

// A command beyond the window's buttons: an item of the grid's context menu, its shortcut
// shown there and taken anywhere in the window, and its help text while the mouse is on it.
QAction* addGridCommand(MainWindow& w, const QString& caption, const QKeySequence& keys,
                        int helpIndex, std::function<void()> run);

} // namespace zorb
