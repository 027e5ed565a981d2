#include "bank/bank_changes.h"

#include "bank/bank_file.h"
#include "platform/win1252.h"

namespace zorb {

namespace {

BankFault faultOf(QByteArrayView file, qint64 newCount) {
    if (!isBankFile(file))
        return BankFault::NotBankFile;
    if (file.size() % recordLength != 0)
        return BankFault::IncompleteRecord;
    if (newCount > maxRecordCount)
        return BankFault::Full;
    return BankFault::None;
}

} // namespace

BankChange withMovementInserted(QByteArrayView file, QByteArrayView record) {
    const QByteArray newFile = file.isEmpty() ? newBankHeader() : QByteArray();
    const QByteArrayView base = file.isEmpty() ? QByteArrayView(newFile) : file;
    const qint64 newCount = recordCount(base.size()) + 1;
    if (const BankFault fault = faultOf(base, newCount); fault != BankFault::None)
        return {fault, {}};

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
    const qint64 count = recordCount(file.size());
    if (const BankFault fault = faultOf(file, count - 1); fault != BankFault::None)
        return {fault, {}};
    if (number < 1 || number + 1 > count)
        return {BankFault::NoSuchMovement, {}};
    const QByteArrayView record = recordAt(file, number + 1);
    if (displayDateOf(record.first(dateKeyLength)) != shown.date ||
        fromWindows1252(record.sliced(dateKeyLength, causaleLength)) != shown.causale)
        return {BankFault::NoSuchMovement, {}};

    const qsizetype at = qsizetype(number) * recordLength;
    BankChange change;
    change.content.reserve(file.size() - recordLength);
    change.content += headerWithCount(file.first(recordLength), count - 1);
    change.content += file.sliced(recordLength, at - recordLength);
    change.content += file.sliced(at + recordLength);
    return change;
}

QString bankFaultText(BankFault fault, const QString& fileName) {
    const QString file = QStringLiteral("Il file ") + fileName;
    const QString nothing = QStringLiteral(", nulla e' stato scritto !");
    switch (fault) {
    case BankFault::None:
        break;
    case BankFault::NotBankFile:
        return file + QStringLiteral(" NON e' un file CC BANCA") + nothing;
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
