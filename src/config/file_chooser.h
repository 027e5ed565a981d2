#pragma once

namespace zorb {

class MainWindow;

// "File": shows the chooser with the current mode's list, or hides it.
void toggleChooser(MainWindow& w);
// "chiudi" / "default": the drive, folder and file lists, or the list of the mode again.
void toggleAllDrives(MainWindow& w);
// "delete": removes the entry chosen in the list of the mode, and its file, after asking.
void deleteListedFile(MainWindow& w);
// A click on the chooser display: its name goes to the clipboard.
void copyChosenName(MainWindow& w);

// Wires the chooser's buttons, lists and display, and the configuration editor.
void connectFileChooser(MainWindow& w);

} // namespace zorb
