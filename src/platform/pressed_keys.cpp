#include "platform/pressed_keys.h"

#include <QKeyEvent>

namespace zorb {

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
