#pragma once

namespace zorb {

class MainWindow;

// "Clear": the grid of the current mode with an empty body.
void clearCommand(MainWindow& w);
// "U" and "D": scroll to the first rows and to the last ones.
void scrollToTop(MainWindow& w);
void scrollToEnd(MainWindow& w);
// "M"/"m" and "b"/"B": month separators and totals on or off for the next read.
void toggleSeparators(MainWindow& w);
void toggleTotals(MainWindow& w);

// Wires "Leggi", "Clear", "U", "D", the two toggles and the "Stampa" switch.
void connectRegister(MainWindow& w);

} // namespace zorb
