#pragma once

class QListWidget;

namespace zorb {

class MainWindow;

// The default list of the current mode: List2 in bank mode, List3 in text mode.
QListWidget* listOfMode(const MainWindow& w);
// Shows it over the drive, folder and file lists and hides the other one: "chiudi".
void showListOfMode(MainWindow& w);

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
