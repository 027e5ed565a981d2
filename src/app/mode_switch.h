#pragma once

namespace zorb {

class MainWindow;

// Switches between bank and text mode.
void switchMode(MainWindow& w);

} // namespace zorb
