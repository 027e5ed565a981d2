#pragma once

#include "app/main_window.h"

#include <QString>
#include <memory>

// The program's window started on one bank file, as a person starts it: a zorb.cfg naming
// the file is written in the current directory, and start-up reads the register once.
// The window has the program's start size and is shown, so that the grid really lays out;
// pending events run once after start-up.
std::unique_ptr<zorb::MainWindow> startOnBankFile(zorb::Services services,
                                                  const QString& bankFileName);
