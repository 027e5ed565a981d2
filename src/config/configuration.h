#pragma once

namespace zorb {

class MainWindow;

// The configuration file in the current directory, one name for reading and for writing
// (the file system distinguishes letter case).
inline constexpr char configurationFileName[] = "zorb.cfg";

// Reads zorb.cfg into the lists, file names, switches, serial settings and dial-prefix
// captions, then writes the title and the quick-file captions. A file that cannot be read
// gives the notice "Manca il File zorb.cfg !" and changes nothing. A name holding a control
// character is left out of the lists, and a red message names the first line holding one.
void loadConfiguration(MainWindow& w);

} // namespace zorb
