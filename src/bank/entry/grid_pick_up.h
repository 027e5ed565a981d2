#pragma once

namespace zorb {

class MainWindow;

// A click on the register copies the clicked cell into its entry box, or picks the
// movement's number for a deletion; any other click drops a picked number.
void pickUpCell(MainWindow& w);
void gridDoubleClicked(MainWindow& w);

} // namespace zorb
