#include "bank/bank_rewrite.h"

#include "platform/folder_lock.h"
#include "platform/whole_file.h"

#include <functional>

namespace zorb {

namespace {

WriteOutcome changeFile(Clock& clock, const QString& fileName, bool makeMissing,
                        const std::function<BankChange(QByteArrayView)>& change) {
    if (fileName.isEmpty())
        return {QStringLiteral("NON hai scelto il file !")};
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return {lock.failureText(fileName)};
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes, makeMissing); !failure.isEmpty())
        return {failure};

    const BankChange changed = change(bytes);
    if (changed.fault != BankFault::None)
        return {bankFaultText(changed.fault, fileName, changed.badRecord)};
    return writeOutcome(fileName, replaceFile(lock, fileName, changed.content));
}

} // namespace

WriteOutcome insertMovement(Clock& clock, const QString& fileName, QByteArrayView record,
                            bool makeMissing) {
    return changeFile(clock, fileName, makeMissing,
                      [record](QByteArrayView file) { return withMovementInserted(file, record); });
}

WriteOutcome removeMovement(Clock& clock, const QString& fileName, qint64 number,
                            const ShownMovement& shown) {
    return changeFile(clock, fileName, false, [number, &shown](QByteArrayView file) {
        return withMovementRemoved(file, number, shown);
    });
}

} // namespace zorb
