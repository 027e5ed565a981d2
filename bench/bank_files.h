#pragma once

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

// Movements ascending from 1977 to the end of 2026, several a day for the largest file. An
// income now and then covers the spending since the last one, so the balance stays near zero.
QByteArray bankFile(int movements);

// The generated files, in one temporary directory that is the current directory, and the
// window of the size in hand; a window is started again when another size is asked for.
// The window's services are the real ones: a message waits its second and a box waits for
// a click, so what is timed must show neither.
class Registers {
public:
    Registers();

    const QString& file(int movements);
    zorb::MainWindow& window(int movements);

private:
    QTemporaryDir dir_;
    std::map<int, QString> files_;
    zorb::MessageBoxDialogs dialogs_;
    zorb::SystemClock clock_;
    zorb::SystemSerialLine serial_;
    zorb::SystemPrinter printer_;
    std::unique_ptr<zorb::MainWindow> window_;
    int windowSize_ = 0;
};
