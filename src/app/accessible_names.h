#pragma once

#include <QList>

class QWidget;

namespace zorb {

class MainWindow;

// What a screen reader calls a control, by its object name, in bank and in text mode. A null
// name keeps the caption, which already says it.
struct AccessibleName {
    const char* control;
    const char* bankName;
    const char* textName; // null: the same as in bank mode
};
const QList<AccessibleName>& accessibleNames();

// Names every control for the current mode: at construction and after each mode switch.
void nameControls(MainWindow& w);

// The three switches as toggle buttons, the other labels that are commands as buttons, all
// reached by Tab, and Tab in reading order: the entry strip left to right, top row then bottom
// row, the command row, the grid, then the panels shown on demand.
void setUpAccessibility(MainWindow& w);

// The focus chain that setUpAccessibility sets.
QList<QWidget*> readingOrder(MainWindow& w);

} // namespace zorb
