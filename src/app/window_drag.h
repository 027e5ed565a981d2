#pragma once

#include "app/main_window.h"

#include <QObject>
#include <QPoint>

namespace zorb {

// Lets the mouse drag a control by its background: the point grabbed stays under the
// pointer. After the release, afterRelease runs when given.
template <typename Control>
void connectDrag(MainWindow& w, Control* control, void (*afterRelease)(MainWindow&) = nullptr) {
    QObject::connect(control, &Control::mousePressed, &w, [&w](QPoint position) {
        w.state.dragStartX = position.x();
        w.state.dragStartY = position.y();
        w.state.dragging = 1;
    });
    QObject::connect(control, &Control::mouseMoved, &w,
                     [&w, control](QPoint position, Qt::MouseButtons) {
                         if (w.state.dragging != 1)
                             return;
                         const QPoint at = control->pos();
                         control->move(at.x() + position.x() - int(w.state.dragStartX),
                                       at.y() + position.y() - int(w.state.dragStartY));
                     });
    QObject::connect(control, &Control::mouseReleased, &w, [&w, afterRelease](QPoint) {
        w.state.dragging = 0;
        if (afterRelease)
            afterRelease(w);
    });
}

} // namespace zorb
