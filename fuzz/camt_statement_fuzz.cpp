// Any bytes read as a CAMT statement: a statement of sound rows or a failure with none. An
// input starting with NUL is instead the entries of a real statement, split by NULs, so that
// the fuzzer works on entries rather than on XML's outer shape.

#include "fuzz_input.h"
#include "statement_rows.h"

#include "import/camt_statement.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (input.startsWith('\0')) {
        QByteArray xml = "<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:"
                         "xsd:camt.053.001.08\"><BkToCstmrStmt><Stmt>";
        for (const QByteArray& part : input.sliced(1).split('\0'))
            xml += "<Ntry>" + part + "</Ntry>";
        input = xml + "</Stmt></BkToCstmrStmt></Document>";
    }
    fuzz::checkStatementRows(camtStatementOf(input));
    return 0;
}
