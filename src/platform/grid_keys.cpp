#include "platform/grid.h"

#include "platform/pressed_keys.h"

#include <QKeyEvent>

namespace zorb {

void Grid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (isPressKey(*event, true)) {
        // What a click on the current cell does, on the press: the release may reach a box
        // the pick-up gave the focus to, and must not act there.
        event->accept();
        if (!event->isAutoRepeat() && current.isValid()) {
            moveToCell(current);
            emit clicked();
        }
        return;
    }
    QTableView::keyPressEvent(event);
    // The arrows and page keys walk the grid's own current cell with the view's.
    if (currentIndex() != current && currentIndex().isValid())
        moveToCell(currentIndex());
}

} // namespace zorb
