#pragma once

namespace zorb {

class MainWindow;

// Gives the grid the text layout: the number and the line, 20 rows, and its place in the
// window. Column 0 keeps the right alignment the bank layout gave it.
void applyTextLayout(MainWindow& w);

} // namespace zorb
