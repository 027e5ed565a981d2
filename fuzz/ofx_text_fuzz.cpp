// What the OFX parser's process sends back, as any bytes: read back whole or refused, written
// again as the same reading, and made into a statement of sound rows in which no id repeats.
// The charset is taken from the input's head, as from a file's header.

#include "fuzz_input.h"
#include "statement_rows.h"

#include "import/ofx_text.h"

#include <QSet>

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    const QByteArray header = in.sized(200).toByteArray();
    const QByteArray charset = ofxDeclaredCharset(header);
    (void)ofxText(header, charset);
    const QByteArrayView wire = in.rest();
    const std::optional<OfxReading> reading = ofxReadingOfWire(wire);
    if (!reading)
        return 0;
    FUZZ_CHECK(ofxReadingOfWire(ofxWireOf(*reading)) == reading);
    const Statement statement = ofxStatementOf(*reading, charset);
    fuzz::checkStatementRows({{}, statement});
    QSet<QString> ids;
    for (const StatementRow& row : statement.rows) {
        if (row.id.isEmpty())
            continue;
        FUZZ_CHECK(!ids.contains(row.id));
        ids.insert(row.id);
    }
    if (reading->parserErrors)
        FUZZ_CHECK(!statement.rows.isEmpty() &&
                   statement.rows.back().kind == StatementRow::Kind::Error);
    return 0;
}
