#pragma once

#include <QList>

class QKeyEvent;

namespace zorb {

// Enter or keypad Enter with no modifier; with Space too when spaceCounts.
bool isPressKey(const QKeyEvent& event, bool spaceCounts);

// The keys whose press reached one control and whose release has not yet come. A release acts
// only when its press came to the same control: the Enter that answers a question a release
// raised must not reach the box again when the question closes and raise it anew.
class PressedKeys {
public:
    void press(const QKeyEvent& event);
    // True when the key's press came here; the key is then forgotten.
    bool release(const QKeyEvent& event);
    // Keys held as the focus leaves are released elsewhere.
    void clear() { keys_.clear(); }

private:
    QList<int> keys_;
};

} // namespace zorb
