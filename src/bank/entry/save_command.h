#pragma once

namespace zorb {

class MainWindow;

// "Salva": in bank mode files the movement of the entry strip in date order after a
// confirmation, or the statement the grid shows; in text mode saves the text line, except in the
// call log.
void saveCommand(MainWindow& w);

} // namespace zorb
