/*
 * Starts the window and listens through the fake clock's onWait hook, which copies the message
 * line at each wait while that line is visible. The helpers act on the window with clicks and key
 * presses and read the result back from the grid.
 */
#include "support/started_window.h"

#include "platform/colours.h"
#include "platform/grid.h"
#include "platform/memo_box.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace zorb::test {

void StartedWindowTest::SetUp() {
    // The hook is set after this, so messages timed during start-up are not in the lists.
    start();
    // A wait with the line hidden (a file lock's, say) shows no message.
    clock.onWait = [this] {
        if (!window->Text6->isVisible())
            return;
        messages.append(window->Text6->text());
        if (backColour(window->Text6) == colourOf(window->state.errorColour))
            redMessages.append(window->Text6->text());
        // The action is cleared before it runs, so a wait inside it cannot run it again, and it
        // may itself set the action for the next message.
        if (duringMessage_)
            std::exchange(duringMessage_, nullptr)();
    };
}

void StartedWindowTest::paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void StartedWindowTest::clickRead() {
    window->Command1->click();
}

QString StartedWindowTest::cell(int r, int c) const {
    return window->Grid1->textMatrix(r, c);
}

QStringList StartedWindowTest::row(int r) const {
    QStringList cells;
    for (int c = 0; c < window->Grid1->cols(); ++c)
        cells.append(cell(r, c));
    return cells;
}

void StartedWindowTest::clickCell(int r, int c) {
    Grid& grid = *window->Grid1;
    // The grid's rows count one higher than the model's: clickCell(3, 1) hits model row 2.
    const QModelIndex index = grid.model()->index(r - 1, c);
    // visualRect is in viewport coordinates, so a click on a cell out of view would miss.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
}

} // namespace zorb::test
