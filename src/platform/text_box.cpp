/*
 * Passes key and mouse events to QLineEdit before signalling them, so handlers find the box
 * already updated; a key press signals nothing here, but acceptTyped can stop it first.
 */
#include "platform/text_box.h"

#include "platform/key_codes.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zorb {

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Backspace and Enter carry text too ("\b", "\r"), so a filter that refuses them disables
    // those keys.
    if (acceptTyped && !event->text().isEmpty() && !acceptTyped(event->text().front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A held key also sends repeated releases; only the final one is signalled.
    if (!event->isAutoRepeat())
        emit keyReleased(keyCodeOf(event->key()));
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit mousePressed(event->position().toPoint());
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint(), event->buttons());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    emit mouseReleased(event->position().toPoint());
}

} // namespace zorb
