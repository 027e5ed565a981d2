#include "platform/command_button.h"

#include "platform/pressed_keys.h"

#include <QKeyEvent>

namespace zorb {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : CaptionButton(caption, parent) {}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // Space keeps the button's own way: down on the press, pressed on the release.
    if (isPressKey(*event, false)) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zorb
