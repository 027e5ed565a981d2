#pragma once

namespace zorb {

class MainWindow;

// Every change of the date box, typed, pasted or the program's own: a four-digit year is cut
// to two, a complete date becomes the shown date, an impossible one is refused.
void dateChanged(MainWindow& w);
// Escape empties the box (it is the record box in text mode, where it does the same).
void dateKeyReleased(MainWindow& w, int keyCode);

// The shown date in the date box and its Italian weekday over it.
void showShownDate(MainWindow& w);
void toggleDayStep(MainWindow& w);
void stepDateForward(MainWindow& w);
void stepDateBackward(MainWindow& w);
void yearBack(MainWindow& w);
void clearDateBox(MainWindow& w);

} // namespace zorb
