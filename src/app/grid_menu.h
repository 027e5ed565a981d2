#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QPushButton;

namespace zorb {

class MainWindow;

// A command beyond the window's buttons: an item of the grid's context menu, its shortcut
// shown there and taken anywhere in the window, and its help text while the mouse is on it.
QAction* addGridCommand(MainWindow& w, const QString& caption, const QList<QKeySequence>& keys,
                        int helpIndex, std::function<void()> run);

// Runs before every command of the window's buttons and switches but `except`: pressed
// comes before a click's command runs, so the command finds what it expects in the grid.
void onEveryCommand(MainWindow& w, const QPushButton* except, const std::function<void()>& run);

} // namespace zorb
