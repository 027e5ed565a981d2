#include "import/statement_format.h"

#include "import/camt_statement.h"
#include "import/mt940_statement.h"
#include "import/ofx_text.h"

namespace zorb {

StatementFormat statementFormatOf(QByteArrayView bytes) {
    if (isCamtStatement(bytes))
        return StatementFormat::Camt;
    if (isOfxStatement(bytes))
        return StatementFormat::Ofx;
    if (isMt940Statement(bytes))
        return StatementFormat::Mt940;
    return StatementFormat::Table;
}

} // namespace zorb
