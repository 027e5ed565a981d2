#pragma once

namespace zorb {

class MainWindow;

// Escape empties the box; Enter keeps the text when the caret is at its end and empties it
// otherwise. In bank mode the causale is held to the 28 characters a record stores, the
// counter follows, and Enter starts the search.
void causaleKeyReleased(MainWindow& w, int keyCode);
void showCausaleCount(MainWindow& w);
void clearCausaleBox(MainWindow& w);

} // namespace zorb
