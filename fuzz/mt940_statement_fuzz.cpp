// Any bytes read as an MT940 statement: sound rows, and the same rows whether its lines end
// in CR LF or in LF alone.

#include "fuzz_input.h"
#include "statement_rows.h"

#include "import/mt940_statement.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const StatementReading reading = mt940StatementOf(input);
    fuzz::checkStatementRows(reading);
    FUZZ_CHECK(reading.failure.isEmpty());
    if (!input.contains('\r')) {
        const StatementReading crlf = mt940StatementOf(QByteArray(input).replace("\n", "\r\n"));
        FUZZ_CHECK(crlf.statement.rows == reading.statement.rows);
        FUZZ_CHECK(crlf.statement.closing == reading.statement.closing);
    }
    return 0;
}
