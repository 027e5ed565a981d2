#pragma once

namespace zorb {

class MainWindow;

// Writes the rows just read to "zorbx.xls", whole or not at all.
void exportRegister(MainWindow& w);

} // namespace zorb
