#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace zorb {

// One row of a statement's table as the file holds it: where it starts (the line of a text
// file, counting from 1, a quoted field's line breaks included; the row number of a sheet) and
// its cells as text.
struct TableRow {
    int line = 0;
    QStringList cells;
    bool operator==(const TableRow&) const = default;
};

struct Table {
    QList<TableRow> rows;
    bool operator==(const Table&) const = default;
};

// Why a file gave no table.
enum class TableFault {
    None,
    Empty,          // no bytes, nothing but blanks and line ends, a first sheet without values
    TooLarge,       // above maxStatementBytes (refused before it is read), a spreadsheet's part
                    // above it once unpacked, or a table of more than maxStatementCells
    NotATable,      // a photo, a register, a zip that is no spreadsheet, text with no separator
    MissingLibrary, // a spreadsheet, whose zip library cannot be loaded
};

// No real statement comes near this; a larger file is refused up front.
inline constexpr qsizetype maxStatementBytes = 64 * 1024 * 1024;
// Cells are held as strings, many times the bytes they come from: this bounds the memory a
// file made of separators, or a sheet of far-apart cells, can take.
inline constexpr qsizetype maxStatementCells = 4'000'000;

struct TableReading {
    TableFault fault = TableFault::None;
    Table table;
};

// The statement's bytes as a table: a spreadsheet (XLSX, told by its zip signature; its first
// sheet) or delimited text (CSV, TSV), whose encoding and separator are found from the bytes.
// A spreadsheet's numbers come as text with a point for decimals ("-12.5"); a number formatted
// as a date comes as an ISO date ("2026-12-22", with "T10:30:00" when it has a time).
TableReading readStatementTable(QByteArrayView bytes);

} // namespace zorb
