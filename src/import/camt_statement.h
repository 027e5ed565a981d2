#pragma once

#include "import/statement.h"

#include <QByteArrayView>

namespace zorb {

// Whether the bytes are an XML bank-to-customer statement or report: a root element whose
// namespace names camt.053 or camt.052, of any version.
bool isCamtStatement(QByteArrayView bytes);

// The entries of such a file, each statement or report in the file's order. Booked entries
// are movements, every other status is listed as not booked; a reversal turns the sign; an
// entry of several details with their own amounts, adding up to the entry's, is one movement
// per detail. The causale is the remittance text, else the other party's name, else the
// entry's additional text. The closing booked balance of the latest day is the closing one.
// A file declaring a DTD is refused before anything in it is expanded; XML that breaks off
// ends with an error row.
StatementReading camtStatementOf(QByteArrayView bytes);

} // namespace zorb
