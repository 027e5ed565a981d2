/*
 * Works out a changed bank file wholly in memory: the bytes are checked by bankFileFault, then the
 * new content is joined from slices of the old one behind a header with the new count. A refusal
 * comes back as a fault with no content, and the text functions turn it into the message for the
 * user. Nothing here touches the disk.
 */
#include "bank/bank_changes.h"

#include "bank/bank_file.h"
#include "platform/win1252.h"

namespace zorb {

// A file whose records are misplaced is said so before a cut last record, as its end says
// nothing of what comes before.
BankChange bankFileFault(QByteArrayView file) {
    // A file of no bytes fails here too, which is why an insertion puts a new header in its place
    // before asking.
    if (!isBankFile(file))
        return {BankFault::NotBankFile, {}};
    if (const qint64 bad = firstBadRecord(file); bad != 0)
        return {BankFault::BadRecord, {}, bad};
    if (file.size() % recordLength != 0)
        return {BankFault::IncompleteRecord, {}};
    return {};
}

BankChange withMovementInserted(QByteArrayView file, QByteArrayView record) {
    // base is only a view, so newFile has to live as long as base is used.
    const QByteArray newFile = file.isEmpty() ? newBankHeader() : QByteArray();
    const QByteArrayView base = file.isEmpty() ? QByteArrayView(newFile) : file;
    if (BankChange fault = bankFileFault(base); fault.fault != BankFault::None)
        return fault;
    // The count includes the header: a file of 99999 records would need 100000 and is refused.
    const qint64 newCount = recordCount(base.size()) + 1;
    if (newCount > maxRecordCount)
        return {BankFault::Full, {}};

    // With no later key the record goes to the end. Among keys C50101 and C50103, a new C50102
    // stops at offset 90, before the second; a new C50103 finds none greater and lands after its
    // equal.
    qsizetype at = base.size();
    for (qsizetype offset = recordLength; offset < base.size(); offset += recordLength) {
        if (keyBefore(record.first(dateKeyLength), base.sliced(offset, dateKeyLength))) {
            at = offset;
            break;
        }
    }
    BankChange change;
    change.content.reserve(base.size() + record.size());
    change.content += headerWithCount(base.first(recordLength), newCount);
    change.content += base.sliced(recordLength, at - recordLength);
    change.content += record;
    change.content += base.sliced(at);
    return change;
}

BankChange withMovementRemoved(QByteArrayView file, qint64 number, const ShownMovement& shown) {
    if (BankChange fault = bankFileFault(file); fault.fault != BankFault::None)
        return fault;
    const qint64 count = recordCount(file.size());
    // The header is counted but has no number: with a count of 3, only 1 and 2 are movements.
    if (number < 1 || number + 1 > count)
        return {BankFault::NoSuchMovement, {}};
    const QByteArrayView record = recordAt(file, number + 1);
    // The causale is compared over its 28 stored bytes, padding included, so the shown text must
    // not be trimmed.
    if (displayDateOf(record.first(dateKeyLength)) != shown.date ||
        fromWindows1252(record.sliced(dateKeyLength, causaleLength)) != shown.causale)
        return {BankFault::NoSuchMovement, {}};

    // The header takes the first 45 bytes, so the number needs no lowering: movement 2 starts at
    // byte 90 and the rest resumes at 135.
    const qsizetype at = qsizetype(number) * recordLength;
    BankChange change;
    change.content.reserve(file.size() - recordLength);
    change.content += headerWithCount(file.first(recordLength), count - 1);
    change.content += file.sliced(recordLength, at - recordLength);
    change.content += file.sliced(at + recordLength);
    return change;
}

QString badRecordText(qint64 badRecord) {
    // The register numbers the movements from the record after the header.
    if (badRecord <= 1)
        return QStringLiteral("un record non valido (l'intestazione)");
    // Record 3 of the file is the register's number 2.
    return QStringLiteral("un record non valido (n. ") + QString::number(badRecord - 1) +
           QLatin1Char(')');
}

// badRecord matters for BadRecord alone; None gives an empty text.
QString bankFaultText(BankFault fault, const QString& fileName, qint64 badRecord) {
    const QString file = QStringLiteral("Il file ") + fileName;
    const QString nothing = QStringLiteral(", nulla e' stato scritto !");
    switch (fault) {
    case BankFault::None:
        break;
    case BankFault::NotBankFile:
        return file + QStringLiteral(" NON e' un file CC BANCA") + nothing;
    case BankFault::BadRecord:
        return file + QStringLiteral(" ha ") + badRecordText(badRecord) + nothing;
    case BankFault::IncompleteRecord:
        return file + QStringLiteral(" finisce con un record incompleto") + nothing;
    case BankFault::Full:
        return file + QStringLiteral(" e' pieno (") + QString::number(maxRecordCount) +
               QStringLiteral(" record)") + nothing;
    case BankFault::NoSuchMovement:
        return file + QStringLiteral(" non contiene piu' il record scelto") + nothing;
    }
    return {};
}

} // namespace zorb
