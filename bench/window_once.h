#pragma once

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/phone_handler.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// What the programs share that start the window once to measure it (zorb_read_once,
// zorb_list_once).

// Whether the file is a bank file with movements: the window would ask about any other in a
// box nobody answers here.
bool isBankFileWithMovements(const QString& name);

// The window started on a bank file with the real services, as a person starts it, its
// configuration in a temporary directory made current and its zoom at 100%; start-up reads
// the register. No window when there is no temporary directory.
class WindowOnce {
public:
    explicit WindowOnce(const QString& bankFile);
    zorb::MainWindow* window() const { return window_.get(); }

private:
    QTemporaryDir dir_;
    zorb::MessageBoxDialogs dialogs_;
    zorb::SystemClock clock_;
    zorb::SystemSerialLine serial_;
    zorb::DesktopPhoneHandler phone_; // never dials here
    zorb::SystemPrinter printer_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<zorb::MainWindow> window_;
};

// Prints the most resident memory the process has held, in KiB, on standard output; answers
// the exit code.
int printPeakMemory();
