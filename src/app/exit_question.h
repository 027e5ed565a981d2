#pragma once

namespace zorb {

class MainWindow;

// Asked before the window closes: true (Yes) lets it close.
bool confirmExit(MainWindow& w);

} // namespace zorb
