/*
 * Builds the real window on the fixture's services; start() then shows it and waits until it is
 * exposed.
 */
#include "support/window_fixture.h"

#include "app/wiring.h"

#include <QTest>

namespace zorb::test {

// The services are declared before window, so they exist when it is built and outlive it.
WindowTest::WindowTest()
    : window(std::make_unique<MainWindow>(Services{dialogs, clock, serial, printer, phone})) {
    wireWindow(*window);
}

void WindowTest::start() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

} // namespace zorb::test
