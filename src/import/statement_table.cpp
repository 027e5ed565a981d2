#include "import/statement_table.h"

#include "import/delimited_table.h"
#include "import/xlsx_table.h"

namespace zorb {

TableReading readStatementTable(QByteArrayView bytes) {
    // The size first: a larger file is not looked into at all.
    if (bytes.size() > maxStatementBytes)
        return {TableFault::TooLarge, {}};
    if (bytes.isEmpty())
        return {TableFault::Empty, {}};
    if (hasZipSignature(bytes))
        return readXlsxTable(bytes);
    return readDelimitedTable(bytes);
}

} // namespace zorb
