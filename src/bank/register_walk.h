#pragma once

#include "bank/bank_file.h"
#include "bank/register_rows.h"

#include <QByteArrayView>

namespace zorb {

// Income and outgoing added up as a read adds them.
struct RegisterSums {
    double income = 0;
    double outgoing = 0;

    void add(double amount) {
        if (amount > 0)
            income += amount;
        else if (amount < 0)
            outgoing += amount;
    }
    double balance() const { return income + outgoing; }
};

// A movement a read lists, with the balance it shows beside it.
struct ListedMovement {
    qint64 number;         // as the "Num" column shows it
    QByteArrayView record; // its bytes, date key first
    double amount;         // lire
    double balance;        // lire, as the balance column adds up
};

// Walks the movements of a bank file's bytes that the query lists, in the file's order;
// `eachRecord` hears of every record before it is looked at. The grid, the printout, the
// charts and the exports all list what this walk gives, so they cannot disagree. Answers the
// sums the balance was counted from.
template <class Visit, class EachRecord>
RegisterSums walkRegister(QByteArrayView file, const RegisterQuery& query, Visit&& visit,
                          EachRecord&& eachRecord) {
    const qint64 count = recordCount(file.size());
    RegisterSums sums;
    for (qint64 n = 2; n <= count; ++n) {
        eachRecord();
        const QByteArrayView record = recordAt(file, n);
        const QByteArrayView key = record.first(dateKeyLength);
        const double amount = amountOf(record);
        if (query.summed == RegisterQuery::Summed::Every)
            sums.add(amount);
        if (!record.sliced(dateKeyLength).contains(query.needle) || keyBefore(key, query.startKey))
            continue;
        if (query.summed == RegisterQuery::Summed::Listed)
            sums.add(amount);
        visit(ListedMovement{n - 1, record, amount, sums.balance()});
    }
    return sums;
}

template <class Visit>
RegisterSums walkRegister(QByteArrayView file, const RegisterQuery& query, Visit&& visit) {
    return walkRegister(file, query, std::forward<Visit>(visit), [] {});
}

} // namespace zorb
