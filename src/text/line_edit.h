#pragma once

namespace zorb {

class MainWindow;

// "Salva" and "Canc" in text mode: appends, replaces or deletes a line of the text file after
// a question, then lists the file again.
void editTextLine(MainWindow& w, bool deleteRequest);

} // namespace zorb
