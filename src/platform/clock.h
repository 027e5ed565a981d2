#pragma once

#include <QDateTime>

namespace zorb {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // One pass over the pending window events (the window repaints, a click runs its handler).
    virtual void letEventsRun() = 0;
    // Lets events run for the given elapsed time; measured on a monotonic clock, so a wait
    // across midnight or a change of the system time lasts what it should.
    virtual void wait(int milliseconds) = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    void letEventsRun() override;
    void wait(int milliseconds) override;
};

} // namespace zorb
