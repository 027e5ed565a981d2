// A statement file of any bytes read into a table: rows in the order of their lines, each
// with a value at its end, and no rows with a fault. A table read from text, written back as
// CSV with every field quoted and its separator named, reads back as the same cells. An input that
// starts with a NUL is instead the parts of a workbook, split by NULs, put in a real zip: the XML
// readers get inputs a fuzzer could not make through a zip's checksums. A table is then read as
// a statement's movements, each made into its record.

#include "fuzz_input.h"
#include "statement_rows.h"

#include "bank/bank_file.h"
#include "import/imported_movement.h"
#include "import/statement.h"
#include "import/statement_table.h"

#include <zip.h>

#include <algorithm>
#include <array>

using namespace zorb;

namespace {

QByteArray zipOf(const QList<QByteArray>& parts) {
    static const std::array<const char*, 6> names = {
        "xl/workbook.xml",
        "xl/_rels/workbook.xml.rels",
        "xl/worksheets/sheet1.xml",
        "xl/sharedStrings.xml",
        "xl/styles.xml",
        "_rels/.rels",
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    FUZZ_CHECK(buffer != nullptr);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    FUZZ_CHECK(archive != nullptr);
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(names.size()); ++i) {
        zip_source_t* part =
            zip_source_buffer(archive, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t index = zip_file_add(archive, names[i], part, 0);
        FUZZ_CHECK(index >= 0);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    FUZZ_CHECK(zip_close(archive) == 0);
    QByteArray zipped;
    FUZZ_CHECK(zip_source_open(buffer) == 0);
    zip_source_seek(buffer, 0, SEEK_END);
    zipped.resize(qsizetype(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    FUZZ_CHECK(zip_source_read(buffer, zipped.data(), zip_uint64_t(zipped.size())) ==
               zip_int64_t(zipped.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return zipped;
}

void checkReading(const TableReading& reading) {
    if (reading.fault != TableFault::None) {
        FUZZ_CHECK(reading.table.rows.isEmpty());
        return;
    }
    FUZZ_CHECK(!reading.table.rows.isEmpty());
    int previous = 0;
    for (const TableRow& row : reading.table.rows) {
        FUZZ_CHECK(row.line > previous);
        previous = row.line;
        FUZZ_CHECK(!row.cells.isEmpty());
        FUZZ_CHECK(!row.cells.back().trimmed().isEmpty());
    }
}

// Named on its first line: the check is of the quoting and the encoding. Which separator a
// file has is a guess from its rows, and a table of two unlike rows is no ground for one.
QByteArray quotedCsvOf(const Table& table) {
    QString text = QStringLiteral("sep=;\r\n");
    for (const TableRow& row : table.rows) {
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            if (i > 0)
                text += u';';
            QString cell = row.cells[i];
            text += u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

// Cells whose text would read otherwise from another file: control characters count against
// a text's being text at all, and a lone surrogate has no UTF-8.
bool writesBackAsItIs(const Table& table) {
    for (const TableRow& row : table.rows) {
        for (const QString& cell : row.cells) {
            if (!cell.isValidUtf16())
                return false;
            const bool control = std::any_of(cell.begin(), cell.end(), [](QChar c) {
                const char16_t u = c.unicode();
                return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') ||
                       (u >= 0x7F && u <= 0x9F);
            });
            if (control)
                return false;
        }
    }
    return true;
}

// The table's rows as movements: each row of the statement is one of the table's, a movement,
// one not booked or an error; a movement's record is a whole record whose amount fits its
// columns, or it has an error instead, and never both.
void checkStatement(const Table& table) {
    fuzz::checkStatementRows(statementOf(table), fuzz::RowLines::Own);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!input.isEmpty() && input.front() == '\0') {
        checkReading(readStatementTable(zipOf(input.sliced(1).toByteArray().split('\0'))));
        return 0;
    }
    const TableReading reading = readStatementTable(input);
    checkReading(reading);
    if (reading.fault == TableFault::None)
        checkStatement(reading.table);
    if (reading.fault == TableFault::None && !input.startsWith("PK\x03\x04") &&
        writesBackAsItIs(reading.table)) {
        const TableReading again = readStatementTable(quotedCsvOf(reading.table));
        FUZZ_CHECK(again.fault == TableFault::None);
        FUZZ_CHECK(again.table.rows.size() == reading.table.rows.size());
        for (qsizetype i = 0; i < again.table.rows.size(); ++i)
            FUZZ_CHECK(again.table.rows[i].cells == reading.table.rows[i].cells);
    }
    return 0;
}
