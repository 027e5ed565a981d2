#pragma once

namespace zorb {

class MainWindow;

// Captions Command10, Command15 and Command16 with the short names of the first three
// entries of the current mode's list (List2 in bank mode, List3 in text mode), kept in
// state.workStrings 4 to 6; a button beyond the end of the list gets an empty caption.
void setQuickFileCaptions(MainWindow& w);

// Opens the entry state.quickFileSlot of the current mode's list, if there is one; in text
// mode the call log is then listed.
void openQuickFile(MainWindow& w);

// Each quick-file button opens the entry at its place.
void connectQuickFiles(MainWindow& w);

} // namespace zorb
