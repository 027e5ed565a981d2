#pragma once

#include <QString>

#include <functional>

namespace zorb {

// The latest movements for a spreadsheet: for every grid row from 1 whose date column (2) is
// not empty, the texts of columns 2 to 5 each followed by a tab, and CRLF. Rows are added
// while the text is shorter than 20,000 characters, so the row that crosses the limit is
// whole. Empty when no row qualifies.
QString exportText(int rows, const std::function<QString(int row, int col)>& cell);

} // namespace zorb
