#pragma once

#include "fuzz_input.h"

#include "bank/bank_file.h"
#include "import/imported_movement.h"
#include "import/statement.h"

// What every reader's statement must be: no rows with a failure; rows in the file's order;
// an error row saying why; a dated row making its record or saying why not.

namespace zorb::fuzz {

// A table's reader numbers every row by a line of its own; other readers may give one
// entry's details the entry's line.
enum class RowLines { Own, MayShare };

inline void checkStatementRows(const StatementReading& reading,
                               RowLines lines = RowLines::MayShare) {
    if (!reading.failure.isEmpty()) {
        FUZZ_CHECK(reading.statement.rows.isEmpty());
        return;
    }
    int previous = 0;
    for (const StatementRow& row : reading.statement.rows) {
        FUZZ_CHECK(lines == RowLines::Own ? row.line > previous : row.line >= previous);
        previous = row.line;
        if (row.kind == StatementRow::Kind::Error) {
            FUZZ_CHECK(!row.error.isEmpty());
            continue;
        }
        // A row not booked may have no date yet (a card payment still pending).
        FUZZ_CHECK(row.date.isValid() || row.kind == StatementRow::Kind::NotBooked);
        if (!row.date.isValid())
            continue;
        const ImportedMovement movement = importedMovement(row);
        FUZZ_CHECK(movement.record.isEmpty() != movement.error.isEmpty());
        if (movement.record.isEmpty())
            continue;
        FUZZ_CHECK(movement.record.size() == recordLength && movement.record.back() == '\n');
        FUZZ_CHECK(!fullDateOf(movement.record.first(dateKeyLength)).isNull());
    }
}

} // namespace zorb::fuzz
