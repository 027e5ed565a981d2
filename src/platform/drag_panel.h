#pragma once

#include <QFrame>

namespace zorb {

// A grey panel holding other controls, reporting the mouse over its background so that its
// owner can drag it.
class DragPanel : public QFrame {
    Q_OBJECT
public:
    explicit DragPanel(QWidget* parent = nullptr);

signals:
    void mousePressed(QPoint position);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    void mouseReleased(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zorb
