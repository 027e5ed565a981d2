#pragma once

namespace zorb {

class MainWindow;

// The lire/euro switch: shows the register in the other currency.
void switchCurrency(MainWindow& w);

} // namespace zorb
