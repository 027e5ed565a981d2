#pragma once

#include "import/statement_table.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

struct lxw_workbook;

namespace zorb {

// Lets failures show the rows and faults as they are.
void PrintTo(const TableRow& row, std::ostream* out);
void PrintTo(TableFault fault, std::ostream* out);

namespace test {

// A zip of these entries, in memory, written by libzip.
QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>>& entries);

// The bytes of a real XLSX file written by libxlsxwriter, the workbook filled by `fill`.
// With inlineStrings the sheet holds its strings itself instead of in the shared table.
QByteArray xlsxOf(const std::function<void(lxw_workbook*)>& fill, bool inlineStrings = false);

// Rows given as their lines and cells, to compare tables with.
Table tableOf(const std::vector<std::pair<int, QStringList>>& rows);

} // namespace test
} // namespace zorb
