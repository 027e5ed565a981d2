#include "platform/click_label.h"

#include "platform/click_label_accessible.h"

#include <QAccessible>
#include <QMouseEvent>

namespace zorb {

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // Captions come from files too; a "<b>" there is text, not formatting.
    setTextFormat(Qt::PlainText);
    installClickLabelAccessibility(this);
}

void ClickLabel::makeSwitch(std::function<bool()> isOn) {
    isOn_ = std::move(isOn);
    // Queued: the handlers connected to the click change the state first.
    connect(
        this, &ClickLabel::clicked, this,
        [this] {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void ClickLabel::click() {
    emit pressed();
    emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
    if (pressed_)
        emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace zorb
