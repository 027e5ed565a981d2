#pragma once

#include "import/statement_table.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace zorb {

// Where a statement's table holds what a movement needs. Columns count from 0; -1 is none.
struct StatementColumns {
    QString layout;     // the bank whose layout it is, "generico" or "profilo"
    int headerRow = -1; // the table row of the header; -1 when there is none
    int firstRow = 0;   // the first table row that may be a movement
    int date = -1;      // the booking date
    int valueDate = -1;
    int amount = -1; // one signed column, or
    int debit = -1;  // outgoing whatever its sign
    int credit = -1;
    QList<int> description; // joined in this order
    int status = -1;        // a row saying pending, not booked, reverted is not booked
    int currency = -1;
    int fee = -1; // taken off the amount
    int balance = -1;
    bool onlyCompleted = false; // the status must say completed (Revolut's State)
    QString dateFormat;         // a profile's; otherwise every form statementDate reads
    QChar decimalPoint;         // a profile's; otherwise the digits decide
    bool operator==(const StatementColumns&) const = default;
};

// A header cell as its words: lower case, "_" as a blank, blanks run together, no quotes.
QString headerWords(const QString& cell);

// The header among the first rows: the first that a bank's layout names, or that holds a
// date, an amount (or both debit and credit) and a description in words of the generic rules.
std::optional<StatementColumns> columnsOf(const Table& table);

// The rows a statement's header is looked for in.
inline constexpr int headerSearchRows = 60;

// The profile's file in the zorb folder.
inline constexpr char statementProfileName[] = "estratto.profilo";

// A profile file: "key=value" lines, "#" starting a comment (see the README). Columns in it count
// from 1, as a spreadsheet's do.
struct ProfileReading {
    std::optional<StatementColumns> columns;
    QString failure; // in Italian, naming the line that cannot be read
};
ProfileReading profileColumns(QByteArrayView profile);

} // namespace zorb
