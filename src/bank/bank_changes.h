#pragma once

#include "bank/bank_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zorb {

// Why a bank file's bytes may not be changed.
enum class BankFault {
    None,
    NotBankFile,      // no "I0GO" header: whatever the file is, it is not rewritten as records
    BadRecord,        // a record without its line feed at byte 45: cuts would split records
    IncompleteRecord, // a length that is not a whole number of records
    Full,             // a save whose new count would not fit the header
    NoSuchMovement,   // the movement to remove is not in the file
};

// A change worked out on a file's bytes: the whole new file, or why there is none.
struct BankChange {
    BankFault fault = BankFault::None;
    QByteArray content;
    qint64 badRecord = 0; // for BadRecord, the first one (1 = the header)
};

// Why the file's bytes cannot be rewritten as records, or no fault (and no content) when they
// can.
BankChange bankFileFault(QByteArrayView file);

// The file with the 45-byte record placed after every movement whose date key is not
// greater than its own, so that the movements of one day keep the order they were saved in.
// The header is never compared; its count goes up by one. A file of no bytes is a new one and
// gets the header of a new file first.
BankChange withMovementInserted(QByteArrayView file, QByteArrayView record);

// What the register showed of a movement: its date and its causale as stored.
struct ShownMovement {
    QString date;
    QString causale;
};

// The file without movement number (1 is the record after the header); the header's count
// goes down by one and the other records keep their order. A file too long for the count is
// never refused, so that it can be made shorter. The movement must still be the one shown
// with that number: when the file changed since it was read, the number may now belong to
// another movement, which is not deleted in its place.
BankChange withMovementRemoved(QByteArrayView file, qint64 number, const ShownMovement& shown);

// What names the file's first bad record (1 = the header) to the user: "un record non valido"
// with the number the register shows it under, which is the one "Canc" takes, or, for the
// header, "(l'intestazione)".
QString badRecordText(qint64 badRecord);

// The red message for a refused change of the named file; badRecord as in BankChange.
QString bankFaultText(BankFault fault, const QString& fileName, qint64 badRecord = 0);

} // namespace zorb
