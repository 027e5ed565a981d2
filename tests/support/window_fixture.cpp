#include "support/window_fixture.h"

#include "app/wiring.h"
#include "app/zoom.h"

#include <QTest>

namespace zorb::test {

WindowTest::WindowTest()
    : settings(settingsDir.filePath(QStringLiteral("zorb.ini")), QSettings::IniFormat),
      window(std::make_unique<MainWindow>(
          Services{dialogs, clock, serial, printer, phone, settings})) {
    settings.setValue(QLatin1String(zoomSetting), 100);
    wireWindow(*window);
}

void WindowTest::start() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

} // namespace zorb::test
