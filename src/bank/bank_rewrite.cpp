/*
 * Carries out both changes of a bank file along one path, changeFile: lock, read, work out the new
 * bytes, replace. The two public functions add only the change itself, as a function on the bytes,
 * and the description handed over with the replacement.
 */
#include "bank/bank_rewrite.h"

#include "bank/bank_file.h"
#include "history/version_store.h"
#include "platform/blanks.h"
#include "platform/folder_lock.h"
#include "platform/whole_file.h"
#include "platform/win1252.h"

#include <functional>

namespace zorb {

namespace {

WriteOutcome changeFile(Clock& clock, const QString& fileName, bool makeMissing,
                        const std::function<BankChange(QByteArrayView)>& change,
                        const QString& description) {
    if (fileName.isEmpty())
        return {QStringLiteral("NON hai scelto il file !")};
    // Taken before the read and held until the function returns, so the bytes read are still the
    // ones replaced.
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return {lock.failureText(fileName)};
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes, makeMissing); !failure.isEmpty())
        return {failure};

    // Works on the bytes just read; a refusal returns before anything is replaced.
    const BankChange changed = change(bytes);
    if (changed.fault != BankFault::None)
        return {bankFaultText(changed.fault, fileName, changed.badRecord)};
    return replaceKeepingVersion(clock, lock, fileName, bytes, changed.content, {description});
}

} // namespace

WriteOutcome insertMovement(Clock& clock, const QString& fileName, QByteArrayView record,
                            bool makeMissing) {
    // Slices the record before any check, so it must hold at least its key and causale, 34 bytes.
    const QString description =
        QStringLiteral("salvato il movimento ") + displayDateOf(record.first(dateKeyLength)) +
        QLatin1Char(' ') + trimBlanks(fromWindows1252(record.sliced(dateKeyLength, causaleLength)));
    return changeFile(
        clock, fileName, makeMissing,
        [record](QByteArrayView file) { return withMovementInserted(file, record); }, description);
}

WriteOutcome removeMovement(Clock& clock, const QString& fileName, qint64 number,
                            const ShownMovement& shown) {
    // Capturing shown by reference is enough, as changeFile calls the function before it returns.
    return changeFile(
        clock, fileName, false,
        [number, &shown](QByteArrayView file) { return withMovementRemoved(file, number, shown); },
        QStringLiteral("cancellato il record n. %1").arg(number));
}

} // namespace zorb
