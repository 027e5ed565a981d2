#pragma once

#include "import/statement_table.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace zorb {

// A statement's text: by its byte order mark (UTF-8, UTF-16 LE or BE), else UTF-8 when the
// bytes are valid UTF-8, else Windows-1252, which reads every byte. The mark is not kept.
QString decodeStatementText(QByteArrayView bytes);

// The separator of delimited text: the one of ';', '\t' and ',' found most often outside
// quotes in the first records it splits into the same number of fields (two or more), that
// is those records times their fields less one; on a tie, the one giving more fields, then in
// that order. A null QChar when none splits any record.
QChar separatorOf(QStringView text);

// CSV or TSV as a table, quoted as RFC 4180 has it: a field in double quotes may hold the
// separator, line breaks and doubled quotes. A first line "sep=;" names the separator. Trailing
// empty cells are dropped and rows without a value skipped, so a file saved again by a
// spreadsheet program, with every field quoted and every row padded to the widest, reads the
// same as before.
TableReading readDelimitedTable(QByteArrayView bytes);

} // namespace zorb
