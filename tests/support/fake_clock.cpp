/*
 * Moves time by hand instead of sleeping, running the test's hook before pending events.
 */
#include "support/fake_clock.h"

#include <QCoreApplication>

namespace zorb::test {

void FakeClock::letEventsRun() {
    if (onEventsRun)
        onEventsRun();
    QCoreApplication::processEvents();
}

void FakeClock::wait(int milliseconds) {
    ++waits;
    if (onWait)
        onWait();
    // The time moves after onWait, so the hook still reads the moment the wait began.
    current = current.addMSecs(milliseconds);
    QCoreApplication::processEvents();
}

} // namespace zorb::test
