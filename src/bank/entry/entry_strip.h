#pragma once

namespace zorb {

class MainWindow;

// Wires the date, causale and amount boxes, their buttons, the currency switch and the grid's
// pick-up.
void connectEntryStrip(MainWindow& w);

} // namespace zorb
