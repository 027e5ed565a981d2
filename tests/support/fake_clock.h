#pragma once

#include "platform/clock.h"

#include <functional>

namespace zorb::test {

// A clock the test sets. A wait advances it, shows the test the screen as it is at that
// moment (onWait), then lets pending events run once. Letting events run shows the screen
// too (onEventsRun).
class FakeClock : public Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 12, 22), QTime(15, 7, 9));
    std::function<void()> onWait;
    std::function<void()> onEventsRun;
    int waits = 0;

    QDateTime now() const override { return current; }
    void letEventsRun() override;
    void wait(int milliseconds) override;
};

} // namespace zorb::test
