/*
 * Builds bank files in memory out of the bank code's own record and header functions, so the test
 * bytes share their layout. Each movement goes through recordOf, bankFileOf joins the records
 * behind a header, and withCrLfRecords reshapes a finished file.
 */
#include "support/bank_files.h"

#include "bank/bank_file.h"
#include "bank/currency.h"
#include "bank/entry/save_record.h"

namespace zorb::test {

Movement typedInEuro(const QString& date, const QString& causale, const QString& euro) {
    return {date, filledCausale(causale),
            storedAmountText(withEuroDecimals(euro), true, lirePerEuro)};
}

QByteArray recordOf(const Movement& movement) {
    return movementRecord(dateKeyOf(movement.date), movement.causale, movement.amount);
}

QByteArray bankFileOf(const std::vector<Movement>& movements) {
    // The count given to the header is one more than the movements: 3 movements give 4.
    QByteArray file = headerWithCount(newBankHeader(), qint64(movements.size()) + 1);
    for (const Movement& m : movements)
        file += recordOf(m);
    return file;
}

QByteArray withCrLfRecords(const QByteArray& file) {
    QByteArray lines;
    // Records are numbered from 1 and the bound is included, or the last one would be lost.
    for (qint64 n = 1; n <= recordCount(file.size()); ++n)
        lines += recordAt(file, n).first(recordLength - 1).toByteArray() + "\r\n";
    return lines;
}

std::vector<Movement> dailyMovements(int count, QDate first) {
    std::vector<Movement> movements;
    // addDays crosses month ends: from 1 January 2026, i = 31 gives 01/02/26.
    for (int i = 0; i < count; ++i)
        movements.push_back({first.addDays(i).toString(QStringLiteral("dd/MM/yy")),
                             QStringLiteral("MOVIMENTO %1").arg(i + 1),
                             i % 2 == 0 ? QStringLiteral("100000") : QStringLiteral("-30000")});
    return movements;
}

} // namespace zorb::test
