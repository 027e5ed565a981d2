#pragma once

#include "platform/pressed_keys.h"

#include <QLineEdit>
#include <functional>

namespace zorb {

// A one-line text box that reports what the handlers listen to: key releases as the
// program's key codes (13 Enter, 27 Escape, ...), only of keys pressed in it, and the mouse
// over it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    // Asked with every typed character before it goes in; false discards it.
    std::function<bool(QChar)> acceptTyped;

signals:
    void keyReleased(int keyCode);
    void mousePressed(QPoint position);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    void mouseReleased(QPoint position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A double click on a number selects all of it, blanks and dashes between its groups too.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PressedKeys pressedKeys_;
};

} // namespace zorb
