#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zorb {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::letEventsRun() {
    QCoreApplication::processEvents();
}

void SystemClock::wait(int milliseconds) {
    // A nested loop rather than a busy poll. If a handler run inside starts a wait of its own,
    // this loop's timer may fire first; the loop then ends as soon as the inner one does.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zorb
