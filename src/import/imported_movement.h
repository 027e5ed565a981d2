#pragma once

#include "bank/currency.h"
#include "import/statement.h"

#include <QByteArray>
#include <QString>

namespace zorb {

// A statement's row as the register holds it, or why it cannot be held.
struct ImportedMovement {
    QByteArray record; // the 45-byte movement record; empty when there is none
    QString error;     // in Italian: "importo troppo grande"
    bool operator==(const ImportedMovement&) const = default;
};

// The causale a description becomes: its letters composed with their accents ("E" and a
// combining grave are "È"), a leading reference number of the bank (ten digits or more, with
// "," "." "/" "-" between) and runs of blanks dropped, then filled to the record's 28 columns
// as the save fills the causale box. The record puts it in capitals.
QString causaleOfDescription(const QString& description);

// Euro cents as the amount box holds a typed euro amount when it is saved: "-1234.56".
QString euroBoxText(qint64 cents);

// The movement record of a row with a date (a movement, or a row not booked), made as the
// save makes the record of the same date, causale and euro amount typed in the entry strip.
// An Error row gives its error; a date the key cannot hold or an amount too long for the
// record's 10 characters give theirs.
ImportedMovement importedMovement(const StatementRow& row, double rate = lirePerEuro);

} // namespace zorb
