#pragma once

#include <QString>

#include <functional>

namespace zorb {

// The latest movements for a spreadsheet: for every grid row from 1 whose date column (2) is
// not empty, the texts of columns 2 to 5 each followed by a tab, and CRLF. Every such row is
// written, however long the text grows. Empty when no row qualifies.
QString exportText(int rows, const std::function<QString(int row, int col)>& cell);

} // namespace zorb
