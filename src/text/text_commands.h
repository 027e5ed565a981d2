#pragma once

namespace zorb {

class MainWindow;

// "Leggi" in text mode: lists the whole notebook.
void listWholeNotebook(MainWindow& w);

// A key released in the text box in text mode, after Escape and Enter have done their part
// of the box: the count in the caption, and Enter lists what the box holds.
void textBoxKeyReleased(MainWindow& w, int keyCode);

// A grid click in text mode: the clicked line's number and text go to the boxes.
void pickUpTextLine(MainWindow& w);

} // namespace zorb
