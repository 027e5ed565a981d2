/*
 * Holds the register's view commands and connects its buttons. Clearing and scrolling act on the
 * grid at once, while the two toggles keep their state in the button captions alone and start no
 * read.
 */
#include "bank/grid_commands.h"

#include "app/main_window.h"
#include "bank/movement_search.h"
#include "bank/printing.h"
#include "bank/register_read.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "text/text_layout.h"

#include <QPushButton>

namespace zorb {

namespace {

// Flips a toggle's caption between its two letters in bank mode.
void flip(MainWindow& w, QPushButton* button, const QString& on, const QString& off) {
    // A caption other than the "on" letter turns to it. In text mode the caption stays, but the
    // focus still returns to the grid.
    if (w.state.fileMode == 0)
        button->setText(button->text() == on ? off : on);
    focusGrid(w);
}

} // namespace

void clearCommand(MainWindow& w) {
    if (w.state.fileMode == 0)
        setUpBankGrid(w);
    else
        applyTextLayout(w);
    // The layout for the mode is set first, then the body is emptied.
    w.Grid1->clearBody();
    focusGrid(w);
}

void scrollToTop(MainWindow& w) {
    w.Grid1->setTopRow(1);
}

void scrollToEnd(MainWindow& w) {
    // With 100 rows the top one becomes 81, which leaves rows 81 to 99 in view. The test keeps the
    // top row at 1 or more: 20 rows give 1, and 19 would give 0.
    if (w.Grid1->rows() > 19)
        w.Grid1->setTopRow(w.Grid1->rows() - 19);
}

void toggleSeparators(MainWindow& w) {
    flip(w, w.Command13, QStringLiteral("M"), QStringLiteral("m"));
}

void toggleTotals(MainWindow& w) {
    flip(w, w.Command14, QStringLiteral("B"), QStringLiteral("b"));
}

void connectRegister(MainWindow& w) {
    const std::pair<QPushButton*, void (*)(MainWindow&)> commands[] = {
        {w.Command1, readCommand},   {w.Command4, clearCommand},      {w.Command5, scrollToTop},
        {w.Command9, scrollToEnd},   {w.Command13, toggleSeparators}, {w.Command14, toggleTotals},
        {w.Command3, searchCommand},
    };
    // The function pointer is copied into each lambda, as the table is local to this function.
    for (const auto& [button, handler] : commands)
        QObject::connect(button, &QPushButton::clicked, &w, [&w, run = handler] { run(w); });
    QObject::connect(w.Label2, &ClickLabel::clicked, &w, [&w] { togglePrinter(w); });
}

} // namespace zorb
