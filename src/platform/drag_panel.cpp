/*
 * Turns mouse events on the panel's background into signals carrying positions in the panel's own
 * coordinates, accepting each event so that it does not pass on to the parent widget.
 */
#include "platform/drag_panel.h"

#include <QMouseEvent>

namespace zorb {

DragPanel::DragPanel(QWidget* parent) : QFrame(parent) {}

void DragPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed(event->position().toPoint());
}

void DragPanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(event->position().toPoint(), event->buttons());
}

void DragPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseReleased(event->position().toPoint());
}

} // namespace zorb
