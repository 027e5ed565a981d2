/*
 * Checks how raw bytes become a table or a fault. One small statement is given both as delimited
 * text and as a workbook and must yield equal rows from each; then oversized, empty and unreadable
 * inputs must each give their fault, the latter two with no rows.
 */
#include "import/statement_table.h"

#include "import/delimited_table.h"
#include "import/statement_files.h"
#include "import/xlsx_table.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace zorb {
namespace {

using test::tableOf;

// The same statement as the bank gives it in both forms.
const Table statement = tableOf({{1, {"Data", "Descrizione", "Importo"}},
                                 {2, {"01/02/2026", "SPESA; CASA", "-45,10"}},
                                 {3, {"02/02/2026", "STIPENDIO", "1500,00"}}});

QByteArray statementAsXlsx() {
    return test::xlsxOf([](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        for (const TableRow& row : statement.rows) {
            for (qsizetype i = 0; i < row.cells.size(); ++i)
                worksheet_write_string(sheet, lxw_row_t(row.line - 1), lxw_col_t(i),
                                       row.cells[i].toUtf8().constData(), nullptr);
        }
    });
}

TEST(StatementTable, ASpreadsheetIsToldByItsZipAndTextIsReadAsDelimited) {
    // The quotes keep \"SPESA; CASA\" one cell although it holds the separator; split there, the
    // row would have four cells instead of three.
    const QByteArray csv = "Data;Descrizione;Importo\r\n01/02/2026;\"SPESA; CASA\";-45,10\r\n"
                           "02/02/2026;STIPENDIO;1500,00\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"CSV", csv},
        {"XLSX", statementAsXlsx()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableReading reading = readStatementTable(c.bytes);
        EXPECT_EQ(reading.fault, TableFault::None);
        EXPECT_EQ(reading.table.rows, statement.rows);
    }
}

TEST(StatementTable, TheSizeIsLookedAtFirst) {
    // One byte over the limit, and all separators, so that content alone would not rule it out as
    // delimited text.
    QByteArray bytes(maxStatementBytes + 1, ';');
    struct Case {
        const char* what;
        QByteArray start;
    };
    const Case cases[] = {
        {"text", "Data;Importo\n"},
        {"a zip", "PK\x03\x04"},
        {"a register", "1     I0GO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As many bytes are replaced as are put in, so the size stays one over the limit whichever
        // start is tried.
        bytes.replace(0, c.start.size(), c.start);
        EXPECT_EQ(readStatementTable(bytes).fault, TableFault::TooLarge);
    }
    struct FaultCase {
        const char* what;
        QByteArray bytes;
        TableFault fault;
    };
    // The text after the zip signature would pass as delimited, so this case shows that the
    // signature settles the kind with no second try as text. The old workbook's bytes need their
    // length, 12, because a C string would end at the first zero, after 8.
    const FaultCase faults[] = {
        {"no bytes", "", TableFault::Empty},
        {"a zip signature and nothing else", "PK\x03\x04 Data;Importo\n1;2\n",
         TableFault::NotATable},
        {"an old binary workbook", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12),
         TableFault::NotATable},
    };
    for (const FaultCase& c : faults) {
        SCOPED_TRACE(c.what);
        const TableReading reading = readStatementTable(c.bytes);
        EXPECT_EQ(reading.fault, c.fault);
        EXPECT_TRUE(reading.table.rows.isEmpty());
    }
}

} // namespace
} // namespace zorb
