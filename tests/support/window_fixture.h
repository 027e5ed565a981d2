#pragma once

#include "app/main_window.h"
#include "platform/serial_line.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/recorded_phone_handler.h"
#include "support/recorded_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zorb::test {

// The real serial line, whose close can be made to report a failure (the port still closes).
class SerialLineWithFaults : public SystemSerialLine {
public:
    bool closeFails = false;
    bool close() override { return SystemSerialLine::close() && !closeFails; }
};

// The real window with the test services, wired as the program wires it, in a fresh
// current directory. Write files first, then start() shows the window, which runs start-up.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    void start();

    TempDir dir;
    ScriptedDialogs dialogs;
    FakeClock clock;
    SerialLineWithFaults serial; // tests point its port at a pseudo-terminal
    RecordedPrinter printer;
    RecordedPhoneHandler phone;
    // The user's settings, in a file of the test's own outside its folder; they hold 100%,
    // so that every test starts at that zoom whatever the screen.
    QTemporaryDir settingsDir;
    QSettings settings;
    std::unique_ptr<MainWindow> window;
};

} // namespace zorb::test
