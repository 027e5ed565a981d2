#include "platform/click_label.h"

#include "platform/click_label_accessible.h"
#include "platform/pressed_keys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace zorb {

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // Captions come from files too; a "<b>" there is text, not formatting.
    setTextFormat(Qt::PlainText);
    installClickLabelAccessibility(this);
}

void ClickLabel::makeCommand() {
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::makeSwitch(std::function<bool()> isOn) {
    makeCommand();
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

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (!isCommand() || !isPressKey(*event, true)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // On the press, as the grid's cells: the release may reach whatever the click opened.
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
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
