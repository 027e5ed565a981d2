#pragma once

namespace zorb {

class MainWindow;

// Asked before the window closes: true (Yes) lets it close, once an open print job is ended.
bool confirmExit(MainWindow& w);

} // namespace zorb
