#pragma once

namespace zorb {

class MainWindow;

// Connects every control of the window to its feature's handlers, once.
void wireWindow(MainWindow& w);

} // namespace zorb
