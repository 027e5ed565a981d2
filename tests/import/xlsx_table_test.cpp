/*
 * Checks that readXlsxTable turns the bytes of a workbook into rows of text, or into a fault with
 * no rows. The workbooks come from two sources: libxlsxwriter, for what a real spreadsheet holds,
 * and workbookWith, which zips hand-written XML for odd or broken content. Dates are stored in a
 * sheet as plain numbers, so many cases turn on whether the cell's format makes the number a day.
 * expectTable compares a successful reading with the expected rows; the fault tests call the
 * reader directly.
 */
#include "import/xlsx_table.h"

#include "import/statement_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace zorb {
namespace {

using test::tableOf;
using test::xlsxOf;
using test::zipOf;

// The last field, the seconds, stays zero.
lxw_datetime at(int year, int month, int day, int hour = 0, int minute = 0) {
    return {year, month, day, hour, minute, 0};
}

// The workbook owns the format and frees it when it is closed, so callers must not free it or keep
// it longer.
lxw_format* numberFormat(lxw_workbook* workbook, const char* code) {
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, code);
    return format;
}

// A statement as a bank's spreadsheet has it: a title and a blank row above the header, a
// date column, a cell left empty in the middle of a row and one at its end.
void fillStatement(lxw_workbook* workbook) {
    // The library counts rows and columns from 0 while the expected table numbers rows from 1: the
    // header written at row 2 here is row 3 in statementTable.
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Movimenti");
    lxw_format* day = numberFormat(workbook, "dd/mm/yyyy");
    lxw_format* dayAndTime = numberFormat(workbook, "dd/mm/yyyy hh:mm");
    worksheet_write_string(sheet, 0, 0, "Banca Esempio - Estratto conto", nullptr);
    worksheet_write_string(sheet, 2, 0, "Data", nullptr);
    worksheet_write_string(sheet, 2, 1, "Descrizione", nullptr);
    worksheet_write_string(sheet, 2, 2, "Importo", nullptr);
    worksheet_write_string(sheet, 2, 3, "Note", nullptr);
    // Written as a serial number, 45000 for this day. The format passed along is what marks it as
    // a date when it is read back.
    lxw_datetime first = at(2023, 3, 15);
    worksheet_write_datetime(sheet, 3, 0, &first, day);
    // The two escaped bytes are the UTF-8 form of U+00C0, expected back as one character.
    worksheet_write_string(sheet, 3, 1, "SPESA CITT\xC3\x80", nullptr);
    worksheet_write_number(sheet, 3, 2, -45.1, nullptr);
    lxw_datetime second = at(2026, 12, 22);
    worksheet_write_datetime(sheet, 4, 0, &second, day);
    // Column 1 of this row is skipped on purpose: it must come back as an empty cell so that the
    // amount stays in the third column.
    worksheet_write_number(sheet, 4, 2, 1500, nullptr);
    worksheet_write_string(sheet, 4, 3, "stipendio", nullptr);
    // The time of day is the fraction of the serial number, and it must survive as the part after
    // the T in "2023-03-15T10:30:00".
    lxw_datetime third = at(2023, 3, 15, 10, 30);
    worksheet_write_datetime(sheet, 5, 0, &third, dayAndTime);
    worksheet_write_string(sheet, 5, 1, "BAR", nullptr);
    worksheet_write_number(sheet, 5, 2, -3.5, nullptr);
}

// What fillStatement's sheet has to read as. Row 2 has no entry because nothing was written in it,
// and the rows without a note end after three cells instead of carrying an empty fourth.
Table statementTable() {
    return tableOf({{1, {"Banca Esempio - Estratto conto"}},
                    {3, {"Data", "Descrizione", "Importo", "Note"}},
                    {4, {"2023-03-15", QStringLiteral(u"SPESA CITT\u00C0"), "-45.1"}},
                    {5, {"2026-12-22", "", "1500", "stipendio"}},
                    {6, {"2023-03-15T10:30:00", "BAR", "-3.5"}}});
}

// Both checks are EXPECT, so a wrong fault and wrong rows are reported together. Callers set a
// SCOPED_TRACE where they loop, since a failure in here would not tell which case it came from.
void expectTable(const QByteArray& bytes, const Table& table) {
    const TableReading reading = readXlsxTable(bytes);
    EXPECT_EQ(reading.fault, TableFault::None);
    EXPECT_EQ(reading.table.rows, table.rows);
}

TEST(XlsxTable, TheFirstSheetOfAStatementWithItsStringsNumbersAndDates) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Three ways of storing the same statement must give the same table: strings in the shared
    // part, strings inside the cells, and a workbook with a further sheet whose "Totale" row must
    // not appear.
    const Case cases[] = {
        {"shared strings", xlsxOf(fillStatement)},
        {"strings in the sheet", xlsxOf(fillStatement, true)},
        {"a second sheet after it", xlsxOf([](lxw_workbook* workbook) {
             // Filled before the other sheet is added, because the order of adding is the order of
             // the sheets.
             fillStatement(workbook);
             lxw_worksheet* other = workbook_add_worksheet(workbook, "Riepilogo");
             worksheet_write_string(other, 0, 0, "Totale", nullptr);
             worksheet_write_number(other, 0, 1, 1451.4, nullptr);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectTable(c.bytes, statementTable());
    }
}

// A number format decides whether a cell is a date but does not shape the text of a number:
// 1234567.89 under "#,##0.00" comes back without commas. Very large and very small values are
// written out in plain digits, without an exponent.
TEST(XlsxTable, NumbersAndTheFormsOfTheirFormats) {
    struct Case {
        double value;
        const char* format; // nullptr: the default one
        const char* text;
    };
    // Spreadsheets count a 29 February 1900 that did not exist as serial 60. So 59 is 28 February,
    // 61 is 1 March, and 60 stays a number even with a date format. The fraction 0.4375 is 10.5 of
    // 24 hours, hence 10:30; with no whole day before it, the time stands alone. A locale tag
    // before the date letters does not hide them, and a quoted currency label does not turn an
    // amount into a date.
    const Case cases[] = {
        {-12.5, nullptr, "-12.5"},
        {0.1 + 0.2, nullptr, "0.3"},
        {1234567.89, "#,##0.00", "1234567.89"},
        {-0.01, "0.00", "-0.01"},
        {0.0000001, nullptr, "0.0000001"},
        {1e20, nullptr, "100000000000000000000"},
        {1500, "\"EUR\" #,##0.00", "1500"},
        {45000, "dd/mm/yyyy", "2023-03-15"},
        {45000, "d mmm yyyy", "2023-03-15"},
        {45000, "[$-410]dd/mm/yy;@", "2023-03-15"},
        {61, "dd/mm/yyyy", "1900-03-01"},
        {60, "dd/mm/yyyy", "60"},
        {59, "dd/mm/yyyy", "1900-02-28"},
        {45000.4375, "yyyy-mm-dd hh:mm:ss", "2023-03-15T10:30:00"},
        {0.4375, "hh:mm", "10:30:00"},
    };
    // One case to a row, in order, so that row i of the reading belongs to cases[i].
    const QByteArray bytes = xlsxOf([&](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_row_t row = 0;
        for (const Case& c : cases) {
            lxw_format* format = c.format ? numberFormat(workbook, c.format) : nullptr;
            worksheet_write_number(sheet, row++, 0, c.value, format);
        }
        // The built-in date format, by its number.
        lxw_format* builtIn = workbook_add_format(workbook);
        format_set_num_format_index(builtIn, 14);
        // After the loop, row is the number of cases, so this cell lands just below them and is
        // the extra row counted further down.
        worksheet_write_number(sheet, row, 0, 46378, builtIn);
    });
    const TableReading reading = readXlsxTable(bytes);
    ASSERT_EQ(reading.fault, TableFault::None);
    // ASSERT rather than EXPECT, because the loop and the call to back() index into these rows.
    ASSERT_EQ(reading.table.rows.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(reading.table.rows[i].cells, QStringList{cases[i].text});
    }
    EXPECT_EQ(reading.table.rows.back().cells, QStringList{"2026-12-22"});
}

// Runs of rich text are joined into one string whatever their formatting, and booleans come back
// as words, not as the 1 and 0 they are stored as.
TEST(XlsxTable, RichTextBooleansAndTheLastValuesOfFormulas) {
    const QByteArray bytes = xlsxOf([](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        // The library's struct holds a plain char*, hence the cast on the literal.
        lxw_rich_string_tuple first = {bold, const_cast<char*>("PAGAMENTO ")};
        lxw_rich_string_tuple second = {nullptr, const_cast<char*>("POS")};
        // The library finds the end of the runs by the null pointer.
        lxw_rich_string_tuple* runs[] = {&first, &second, nullptr};
        worksheet_write_rich_string(sheet, 0, 0, runs, nullptr);
        worksheet_write_boolean(sheet, 0, 1, 1, nullptr);
        worksheet_write_boolean(sheet, 0, 2, 0, nullptr);
        // libxlsxwriter does not calculate formulas: the last argument is stored as the result,
        // and that stored result is what the reader is expected to return, not the formula.
        worksheet_write_formula_str(sheet, 0, 3, "=\"A\"&\"B\"", nullptr, "AB");
        worksheet_write_formula_num(sheet, 0, 4, "=1.5*2", nullptr, 3);
    });
    expectTable(bytes, tableOf({{1, {"PAGAMENTO POS", "TRUE", "FALSE", "AB", "3"}}}));
}

// A workbook of our own XML, for what a writer library would not put in one.
QByteArray workbookWith(const QByteArray& sheet, const QByteArray& strings = {},
                        const QByteArray& styles = {}, const QByteArray& workbookProperties = {}) {
    // The sheet is tied to its part through rId1, which must match the Id in the relationships
    // below. The properties go in front of the sheets, where the date1904 switch belongs.
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
        workbookProperties +
        "<sheets><sheet name=\"Foglio1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // Strings and styles are listed here even when their parts are left out of the zip, so the
    // cases without them also check that a relationship to an absent part does no harm.
    const QByteArray relationships =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/styles\" Target=\"styles.xml\"/></Relationships>";
    // The sheet argument is pasted in as raw XML without any check, which lets a test pass in
    // broken markup.
    std::vector<std::pair<QString, QByteArray>> entries = {
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels", relationships},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" +
             sheet + "</sheetData></worksheet>"},
    };
    // An empty argument means no such part at all, which differs from a part with nothing in it.
    if (!strings.isEmpty())
        entries.push_back({"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"});
    if (!styles.isEmpty())
        entries.push_back({"xl/styles.xml", "<styleSheet>" + styles + "</styleSheet>"});
    return zipOf(entries);
}

// The r attribute places a row or a cell, and one without it follows the one before. A place that
// would go backwards also counts as the next one: with B5 first, A5 lands in the third column,
// giving "", "2", "1", and a second row 5 becomes row 6.
TEST(XlsxTable, CellsStayInTheirColumnsAndRowsKeepTheirNumbers) {
    struct Case {
        const char* what;
        QByteArray bytes;
        // Blank cells at the end of a row are dropped, blanks being empty or just spaces, while
        // those in between keep their text. Row 3 of that case holds 1, two spaces, 2, two spaces
        // and an empty string, and comes out as 1, two spaces, 2. A row with nothing but blanks
        // disappears altogether.
        Table table;
    };
    // A cell's s attribute indexes cellXfs alone. If the entry of cellStyleXfs were counted too,
    // s="1" would meet format 0 and s="2" the date format, and the two expected cells would change
    // places. A shared string index past the end, like 7 with two strings, reads as an empty cell.
    // Phonetic text is left out, and _x000D_ stands for a carriage return.
    const Case cases[] = {
        {"gaps between rows and cells",
         workbookWith("<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>b</t></is></c>"
                      "<c r=\"D2\"><v>4</v></c></row>"
                      "<row r=\"7\"><c r=\"A7\"><v>1</v></c></row>"),
         tableOf({{2, {"", "b", "", "4"}}, {7, {"1"}}})},
        {"rows and cells without their places follow the ones before",
         workbookWith("<row r=\"3\"><c r=\"C3\"><v>3</v></c><c><v>4</v></c></row>"
                      "<row><c><v>1</v></c></row>"),
         tableOf({{3, {"", "", "3", "4"}}, {4, {"1"}}})},
        {"places out of order are taken as the next",
         workbookWith("<row r=\"5\"><c r=\"B5\"><v>2</v></c><c r=\"A5\"><v>1</v></c></row>"
                      "<row r=\"5\"><c r=\"A5\"><v>9</v></c></row>"),
         tableOf({{5, {"", "2", "1"}}, {6, {"9"}}})},
        {"rows without a value are left out, and blank cells at the end",
         workbookWith("<row r=\"1\"><c r=\"A1\" s=\"0\"/></row>"
                      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c></row>"
                      "<row r=\"3\"><c r=\"A3\"><v>1</v></c><c r=\"B3\" t=\"s\"><v>1</v></c>"
                      "<c r=\"C3\"><v>2</v></c><c r=\"D3\" t=\"s\"><v>1</v></c>"
                      "<c r=\"E3\" t=\"s\"><v>0</v></c></row>",
                      "<si><t></t></si><si><t xml:space=\"preserve\">  </t></si>"),
         tableOf({{3, {"1", "  ", "2"}}})},
        {"shared strings with runs, phonetic hints and escapes",
         workbookWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\">"
                      "<v>1</v></c><c r=\"C1\" t=\"s\"><v>7</v></c></row>",
                      "<si><r><t xml:space=\"preserve\">BONIFICO </t></r><r><rPr><b/></rPr>"
                      "<t>SEPA</t></r><rPh><t>x</t></rPh></si>"
                      "<si><t>riga uno_x000D_\nriga due</t></si>"),
         tableOf({{1, {"BONIFICO SEPA", "riga uno\r\nriga due"}}})},
        {"errors, ISO dates and strings of formulas as written",
         workbookWith("<row r=\"1\"><c r=\"A1\" t=\"e\"><v>#N/A</v></c>"
                      "<c r=\"B1\" t=\"d\"><v>2026-12-22</v></c>"
                      "<c r=\"C1\" t=\"str\"><f>A1</f><v>tot</v></c></row>"),
         tableOf({{1, {"#N/A", "2026-12-22", "tot"}}})},
        {"a style of the workbook's own date format",
         workbookWith("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000</v></c>"
                      "<c r=\"B1\" s=\"2\"><v>45000</v></c></row>",
                      {},
                      "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
                      "<cellStyleXfs><xf numFmtId=\"164\"/></cellStyleXfs>"
                      "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"4\"/>"
                      "</cellXfs>"),
         tableOf({{1, {"2023-03-15", "45000"}}})},
        {"dates counted from 1904",
         workbookWith("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43538</v></c></row>", {},
                      "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>",
                      "<workbookPr date1904=\"1\"/>"),
         tableOf({{1, {"2023-03-15"}}})},
    };
    // In the 1904 case serial numbers start 1462 days later, so 43538 is the same day as 45000 in
    // the other workbooks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectTable(c.bytes, c.table);
    }
}

// Bytes that cannot be read as a workbook give NotATable; a readable sheet with no value in it
// gives Empty, so the two can be told apart.
TEST(XlsxTable, WhatIsNoSpreadsheetOrHasNothingInIt) {
    const QByteArray good = xlsxOf(fillStatement);
    // The copy shares its bytes with good until the first write detaches it, so good stays whole
    // for the case that cuts it in half.
    QByteArray damaged = good;
    // Inside the compressed sheet: it no longer unpacks, or not to what its checksum says.
    const qsizetype sheetAt = damaged.indexOf("xl/worksheets/sheet1.xml");
    // indexOf gives -1 when the name is missing, and the loop would then damage some other place.
    ASSERT_GT(sheetAt, 0);
    // The name is 24 bytes long, so the damage begins 16 bytes after its end and covers 40 bytes.
    // XOR with a value other than zero is sure to change each of them.
    for (qsizetype i = sheetAt + 40; i < sheetAt + 80; ++i)
        damaged[i] = char(damaged[i] ^ 0x5A);
    struct Case {
        const char* what;
        QByteArray bytes;
        TableFault fault;
    };
    // A zip keeps its directory at the end, so the first half of a good file has lost it. The text
    // file and the document are sound zips that merely lack a workbook, and the sheet that is not
    // XML has a c element left open.
    const Case cases[] = {
        {"cut in half", good.first(good.size() / 2), TableFault::NotATable},
        {"a damaged sheet", damaged, TableFault::NotATable},
        {"the signature alone", "PK\x03\x04", TableFault::NotATable},
        {"a zip of a text file", zipOf({{"leggimi.txt", "Data;Importo\n01/02/2026;1,00\n"}}),
         TableFault::NotATable},
        {"a document, not a workbook",
         zipOf({{"word/document.xml", "<document/>"}, {"[Content_Types].xml", "<Types/>"}}),
         TableFault::NotATable},
        {"a workbook without sheets",
         zipOf({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}), TableFault::NotATable},
        {"a sheet that is not XML", workbookWith("<row><c><v>1</v></row>"), TableFault::NotATable},
        {"a sheet without values", workbookWith("<row r=\"1\"/>"), TableFault::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableReading reading = readXlsxTable(c.bytes);
        EXPECT_EQ(reading.fault, c.fault);
        // No fault may leave rows behind, not even those read before the trouble was met.
        EXPECT_TRUE(reading.table.rows.isEmpty());
    }
}

TEST(XlsxTable, APartThatUnpacksPastTheLimitIsRefused) {
    // A few dozen kilobytes that would unpack to more than the limit.
    const QByteArray bomb = workbookWith(QByteArray(maxStatementBytes, ' '));
    // Shows that the file itself is far below the limit, so the refusal has to come from the
    // unpacked size. The spaces alone fill the limit and the tags around them go past it.
    ASSERT_LT(bomb.size(), maxStatementBytes / 100);
    const TableReading reading = readXlsxTable(bomb);
    // TooLarge and not Empty, although the sheet holds nothing but spaces: the limit has to act
    // before the content is judged.
    EXPECT_EQ(reading.fault, TableFault::TooLarge);
    EXPECT_TRUE(reading.table.rows.isEmpty());
}

} // namespace
} // namespace zorb
