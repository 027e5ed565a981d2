#pragma once

namespace zorb {

class MainWindow;

void logCall(MainWindow& w); // "salva" after a call
// A click on a line of the call log: the call window ready to dial that number again.
void pickLoggedCall(MainWindow& w);

} // namespace zorb
