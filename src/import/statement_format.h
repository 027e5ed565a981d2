#pragma once

#include <QByteArrayView>

namespace zorb {

enum class StatementFormat {
    Table, // delimited text or a spreadsheet
    Camt,
    Ofx,
    Mt940,
};

// What a statement file is, told by its content, never by its name: XML of a camt namespace,
// then an OFX header, then the tags of a SWIFT statement; anything else is a table.
StatementFormat statementFormatOf(QByteArrayView bytes);

} // namespace zorb
