#include "platform/pressed_keys.h"

#include <QKeyEvent>

namespace zorb {

bool isPressKey(const QKeyEvent& event, bool spaceCounts) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || (spaceCounts && key == Qt::Key_Space);
}

void PressedKeys::press(const QKeyEvent& event) {
    if (!event.isAutoRepeat() && !keys_.contains(event.key()))
        keys_.append(event.key());
}

bool PressedKeys::release(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return false;
    return keys_.removeOne(event.key());
}

} // namespace zorb
