#pragma once

#include "bank/register_rows.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zorb {

// A movement as the journal and the CSV write it: whole lire, a real day.
struct ExportedMovement {
    qint64 number; // as the "Num" column shows it
    QDate date;
    QString causale; // as stored, without the blanks that fill it to 28
    qint64 lire;
    qint64 balance; // lire, as the balance column adds it up
    bool operator==(const ExportedMovement&) const = default;
};

// What a read lists, ready to be written another way, or why it cannot be written exactly.
struct ExportedRegister {
    QList<ExportedMovement> movements;
    // A plain read from a date counts the balance from the first movement: what the movements
    // before the first one listed add up to, on the day the listing starts. Empty otherwise.
    std::optional<qint64> opening;
    QDate openingDate;
    QString failure; // in Italian, naming the file; empty when the movements are exact
};

// The movements of a bank file's bytes that the query lists, as the grid lists them. A file
// that is not a register, whose records are out of place or cut, or that holds a day that does
// not exist or an amount that is not whole lire is refused: the other programs would carry
// the wrong figures on without a word.
ExportedRegister exportedRegister(QByteArrayView file, const RegisterQuery& query,
                                  const QString& fileName);

// Euro cents of an amount in lire, to the nearest cent: lire * 10000 / 193627 in integers.
// No amount of lire lies halfway between two cents, as 193627 is odd.
qint64 euroCentsOf(qint64 lire);

// Cents as "-1234.56": a point, two decimals, no grouping, whatever the locale.
QString centsText(qint64 cents);

} // namespace zorb
