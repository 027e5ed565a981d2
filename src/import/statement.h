#pragma once

#include "import/statement_table.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zorb {

// A row of a statement read as a movement of the bank's, or why it is none.
struct StatementRow {
    enum class Kind {
        Movement,
        NotBooked, // pending, not booked, not completed: listed, never imported
        Error,     // a row that cannot be read as a movement: listed with why
    };
    int line = 0; // the table row's line, for the user
    Kind kind = Kind::Movement;
    QDate date;          // the booking date
    QString description; // as the bank wrote it
    qint64 cents = 0;    // euro cents, signed: outgoing below zero
    QString error;       // for an Error, in Italian: what is wrong ("data illeggibile")
    QString id;          // the bank's own id of the movement, where it is sure to be unique
    bool operator==(const StatementRow&) const = default;
};

// A balance the statement states: the account's balance at the end of that day.
struct StatementBalance {
    QDate date;
    qint64 cents = 0;
    bool operator==(const StatementBalance&) const = default;
};

struct Statement {
    QString layout;           // the bank whose layout read it, "generico", or "profilo"
    QList<StatementRow> rows; // in the statement's order; preamble, totals and balances are none
    std::optional<StatementBalance> closing;
};

struct StatementReading {
    QString failure; // in Italian, when no movements can be read at all (no header found)
    Statement statement;
    // The soname of the library the file's format needs, when it cannot be loaded; the failure
    // then says so.
    QString missingLibrary{};
};

// The movements of a statement's table. The header row is found among the first rows by its
// words; the profile, when the zorb folder has one (its bytes), says what the words do not.
StatementReading statementOf(const Table& table, const QByteArray& profile = {});

// What statementOf says of a table in which it finds no header, and no profile reads it.
QString noStatementText();

// Whether the statement lists its movements newest first: its first movement's date is after
// its last one's.
bool isNewestFirst(const Statement& statement);

} // namespace zorb
