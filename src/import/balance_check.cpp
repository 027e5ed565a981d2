/*
 * Adds up the register's movements and the plan's imported rows through the statement's closing
 * day, then sets that total beside the closing balance converted to lire.
 */
#include "import/balance_check.h"

#include "bank/bank_file.h"
#include "import/import_summary.h"

#include <cmath>

namespace zorb {

namespace {

bool onOrBefore(QByteArrayView record, const QDate& day) {
    const QDate date = fullDateOf(record.first(dateKeyLength));
    // An invalid QDate sorts before valid ones, so without the first test an unreadable date would
    // be summed.
    return date.isValid() && date <= day;
}

} // namespace

std::optional<BalanceCheck> balanceCheck(QByteArrayView registerFile, const Statement& statement,
                                         const ImportPlan& plan, const QList<bool>& switched,
                                         double rate) {
    if (!statement.closing)
        return std::nullopt;
    const QDate day = statement.closing->date;
    // The day must survive the trip through the two-digit-year key.
    if (fullDateOf(dateKeyOf(day.toString(QStringLiteral("dd/MM/yy")))) != day)
        return std::nullopt;
    BalanceCheck check;
    check.date = day;
    check.bankLire = double(statement.closing->cents) * rate / 100;
    if (isBankFile(registerFile)) {
        const qint64 count = recordCount(registerFile.size());
        // Record 1 is the header.
        for (qint64 n = 2; n <= count; ++n) {
            const QByteArrayView record = recordAt(registerFile, n);
            if (onOrBefore(record, day))
                check.registerLire += amountOf(record);
        }
    }
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        const PlannedRow& row = plan.rows[i];
        // Past the end of switched, value(i) gives false.
        if (isImported(row, switched.value(i)) && onOrBefore(row.record, day))
            check.registerLire += amountOf(row.record);
    }
    // Half a cent in lire: at a rate of 2000, less than 10.
    check.agree = std::abs(check.difference()) < rate / 200;
    return check;
}

} // namespace zorb
