#pragma once

#include "import/statement_table.h"

#include <QByteArrayView>

namespace zorb {

// Whether the bytes begin as a zip file does, as every XLSX workbook is.
bool hasZipSignature(QByteArrayView bytes);

// The first sheet of an XLSX workbook as a table: its rows by their numbers, each cell in the
// place of its column (cells the sheet leaves out are ""), shared and inline strings, numbers
// and dates as statement_table.h describes them, booleans as "TRUE" and "FALSE", a formula's
// last value. A zip that is no workbook, or is broken, is NotATable; a part that would unpack
// to more than maxStatementBytes is TooLarge, and is not unpacked. libzip is loaded at the first
// workbook read; when it cannot be, the workbook is MissingLibrary.
TableReading readXlsxTable(QByteArrayView bytes);

} // namespace zorb
