#pragma once

namespace zorb {

class MainWindow;

// Runs once, when the window is first shown, before the user can act.
void startUp(MainWindow& w);

} // namespace zorb
