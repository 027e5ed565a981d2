#pragma once

namespace zorb {

class MainWindow;

// "Cerca", and Enter in the causale box: lists the movements that hold the search text.
void searchCommand(MainWindow& w);

} // namespace zorb
