#include "platform/memo_box.h"

#include "platform/key_codes.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextOption>

namespace zorb {

MemoBox::MemoBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    document()->setDocumentMargin(1);
}

void MemoBox::setCentred(bool centred) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void MemoBox::setText(const QString& text) {
    // setPlainText resets the cursor and the undo history, so an unchanged text is left alone.
    if (text != toPlainText())
        setPlainText(text);
}

void MemoBox::announce() {
    const QString shown = toPlainText();
    if (accessibleName() != shown) {
        setAccessibleName(shown); // heard as a change of name
        return;
    }
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    pressedKeys_.press(*event);
    QTextEdit::keyPressEvent(event);
}

void MemoBox::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    if (pressedKeys_.release(*event))
        emit keyReleased(keyCodeOf(event->key()));
}

void MemoBox::focusOutEvent(QFocusEvent* event) {
    pressedKeys_.clear();
    QTextEdit::focusOutEvent(event);
}

void MemoBox::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    emit mousePressed(event->position().toPoint());
}

void MemoBox::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint(), event->buttons());
}

void MemoBox::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    emit mouseReleased(event->position().toPoint());
}

void MemoBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace zorb
