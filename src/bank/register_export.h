#pragma once

#include <QString>

namespace zorb {

class MainWindow;

// Writes the rows just read to "zorbx.xls", whole or not at all.
void exportRegister(MainWindow& w);

// Writes a text of tab-separated lines to "zorbx.xls" in Windows-1252, whole or not at all;
// a failure is said in red.
void writeSpreadsheetFile(MainWindow& w, const QString& text);

} // namespace zorb
