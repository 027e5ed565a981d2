#include "bank/bank_rewrite.h"

#include "platform/safe_replace.h"
#include "platform/whole_file.h"

#include <functional>

namespace zorb {

namespace {

QString changeFile(const QString& fileName,
                   const std::function<BankChange(QByteArrayView)>& change) {
    if (fileName.isEmpty())
        return QStringLiteral("NON hai scelto il file !");
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes); !failure.isEmpty())
        return failure;

    const BankChange changed = change(bytes);
    if (changed.fault != BankFault::None)
        return bankFaultText(changed.fault, fileName);
    return replaceFailureText(fileName, replaceFile(fileName, changed.content));
}

} // namespace

QString insertMovement(const QString& fileName, QByteArrayView record) {
    return changeFile(fileName,
                      [record](QByteArrayView file) { return withMovementInserted(file, record); });
}

QString removeMovement(const QString& fileName, qint64 number, const ShownMovement& shown) {
    return changeFile(fileName, [number, &shown](QByteArrayView file) {
        return withMovementRemoved(file, number, shown);
    });
}

} // namespace zorb
