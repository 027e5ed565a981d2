#pragma once

#include "import/statement.h"

#include <QByteArrayView>

namespace zorb {

// Whether the bytes are a SWIFT customer statement: lines starting with the tags of its
// reference (":20:") and its account (":25:").
bool isMt940Statement(QByteArrayView bytes);

// The statement lines (":61:") of every message in the file, in order: the booking date
// (the value date's year, the booking month and day when given), credit or debit (a reversal
// of one is the other), the amount with its decimal comma; the information line after each
// (":86:") is its causale. The closing balance (":62F:") of the latest day is the closing one.
// The text is UTF-8 when it reads as such, else Windows-1252.
StatementReading mt940StatementOf(QByteArrayView bytes);

} // namespace zorb
