#pragma once

namespace zorb {

class MainWindow;

// Lists the current text file, whole or filtered by the text box (state.lastKeyCode tells
// which key started it).
void listTextFile(MainWindow& w);

// Lists the current text file again as it was last listed, whole or filtered.
void listNotebookAgain(MainWindow& w);

} // namespace zorb
