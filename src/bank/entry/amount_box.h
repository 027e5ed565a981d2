#pragma once

class QChar;

namespace zorb {

class MainWindow;

// Every change of the amount box: the text cleaned for the currency one step at a time, the
// equivalent shown, foreign characters reported.
void amountChanged(MainWindow& w);
// A second decimal point is refused as it is typed.
bool acceptAmountCharacter(MainWindow& w, QChar typed);
// The "x" over the box: takes out the points, or else steps through the sign conventions.
void cycleAmount(MainWindow& w);

} // namespace zorb
