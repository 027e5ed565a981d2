#pragma once

namespace zorb {

class MainWindow;

// Reads zorb.cfg into the lists, file names, switches and serial settings.
void loadConfiguration(MainWindow& w);

} // namespace zorb
