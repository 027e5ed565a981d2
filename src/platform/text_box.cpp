#include "platform/text_box.h"

#include "platform/key_codes.h"
#include "platform/number_span.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zorb {

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextBox::keyPressEvent(QKeyEvent* event) {
    pressedKeys_.press(*event);
    if (acceptTyped && !event->text().isEmpty() && !acceptTyped(event->text().front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (pressedKeys_.release(*event))
        emit keyReleased(keyCodeOf(event->key()));
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    pressedKeys_.clear();
    QLineEdit::focusOutEvent(event);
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

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const TextSpan number = numberAt(text(), cursorPositionAt(event->position().toPoint()));
    if (number.length > 0)
        setSelection(int(number.start), int(number.length));
}

} // namespace zorb
