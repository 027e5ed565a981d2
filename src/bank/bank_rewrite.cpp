#include "bank/bank_rewrite.h"

#include "platform/safe_replace.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace zorb {

namespace {

QString changeFile(const QString& fileName,
                   const std::function<BankChange(QByteArrayView)>& change) {
    if (fileName.isEmpty())
        return QStringLiteral("NON hai scelto il file !");
    const QString nothing = QStringLiteral(", nulla e' stato scritto !");
    // A file that vanished is not made again from nothing.
    if (!QFileInfo::exists(fileName))
        return QStringLiteral("Il file ") + fileName + QStringLiteral(" non c'e' piu'") + nothing;
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return QStringLiteral("Il file ") + fileName + QStringLiteral(" non si puo' leggere") +
               nothing;
    file.close();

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
