#pragma once

#include "bank/export_movements.h"

#include <QString>

namespace zorb {

// A field as RFC 4180 writes it: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line break; as it is otherwise.
QString csvField(const QString& text);

// The movements as CSV for any spreadsheet or program, whatever its locale: a header row,
// then one row a movement of its ISO date, causale, amount in euro (a point, two decimals),
// amount in lire and the balance in both, the lines ended with CR LF. Written as UTF-8.
QString csvText(const ExportedRegister& listed);

} // namespace zorb
