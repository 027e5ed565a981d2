#pragma once

#include "bank/bank_changes.h"
#include "bank/currency.h"
#include "import/statement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

namespace zorb {

enum class PlannedState {
    New,
    Present,      // "gia' presente": the register holds it
    MaybePresent, // "forse presente": one of the same amount a few days off, typed by hand
    NotBooked,
    Error,
};

struct PlannedRow {
    PlannedState state = PlannedState::New;
    QByteArray record; // the movement record; empty for an Error (and a row not booked without one)
    QString error;     // for an Error, in Italian
    bool chosen = false;         // to be imported: a new row is, until the user says otherwise
    qint64 registerMovement = 0; // Present, MaybePresent: the register's movement (1 = the first)
    QString id;                  // the statement row's id, if it has one
    bool operator==(const PlannedRow&) const = default;
};

struct ImportPlan {
    QList<PlannedRow> rows; // one per statement row, in its order
    bool newestFirst = false;
};

// A register movement within this many days of a row, with its amount, may be that row typed
// by hand (with the value date, say).
inline constexpr int maybePresentDays = 3;

// What each row of the statement is to the register. Rows and movements are matched by date
// and amount in lire: of n rows and m movements of one day and amount, min(n, m) rows are
// present, those whose causale a movement has first, then the first of the others; each
// movement stands for one row at most, so two equal rows of the statement are two. A row left
// new with a movement of its amount within maybePresentDays, not matched to any row, is maybe
// present. Before all that, a row whose id is among the ids of earlier imports is present
// whatever the register now holds (its causale may have been changed since): it takes a
// movement of its day and amount if one is left, so that no other row is matched to it.
ImportPlan importPlan(const Statement& statement, QByteArrayView registerFile,
                      double rate = lirePerEuro, const QSet<QString>& importedIds = {});

// The rows of a plan made earlier set against the register as it is now: the same records,
// without making them again.
ImportPlan plannedAgain(const ImportPlan& shown, QByteArrayView registerFile,
                        const QSet<QString>& importedIds = {});

// The records of the chosen rows, oldest first: in the statement's order, turned round when it
// is newest first.
QList<QByteArray> recordsToImport(const ImportPlan& plan);

// The register with every record filed in date order in one pass: each after every movement
// of its day, the records of one day in the order given, which is turned round first when its
// dates go down. Refused as a save is: not a register, a record out of place, more records
// than the header counts. A file of no bytes is a new register. A record that is no movement
// record (45 bytes ending in a line feed) is refused as BadRecord with badRecord 0.
BankChange withImported(QByteArrayView registerFile, const QList<QByteArray>& records);

} // namespace zorb
