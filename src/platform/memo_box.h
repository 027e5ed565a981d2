#pragma once

#include "platform/pressed_keys.h"

#include <QTextEdit>

namespace zorb {

// A multi-line plain-text box, optionally centred, reporting key releases as the program's
// key codes (only of keys pressed in it) and the mouse over it (positions inside the box).
class MemoBox : public QTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);
    void setCentred(bool centred);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    // Tells assistive tools of the text it now shows, under that name: each time it is
    // called, the same text again included.
    void announce();

signals:
    void keyReleased(int keyCode);
    void mousePressed(QPoint position);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    void mouseReleased(QPoint position);
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PressedKeys pressedKeys_;
};

} // namespace zorb
