#pragma once

#include "bank/bank_file.h"
#include "bank/register_rows.h"

#include <QByteArrayView>

#include <cmath>

namespace zorb {

// Income and outgoing added up as a read adds them.
struct RegisterSums {
    double income = 0;
    double outgoing = 0;

    // Without branches, which the signs of a register's amounts would mostly mispredict; adding
    // a zero leaves either sum as it was.
    void add(double amount) {
        income += amount > 0 ? amount : 0.0;
        outgoing += amount < 0 ? amount : 0.0;
    }
    double balance() const { return income + outgoing; }
};

// Income and outgoing added up movement after movement as doubles, as RegisterSums adds them.
// While every amount is a whole number of lire below 2^30, in a walk of fewer than 2^23
// records, those sums are whole numbers below 2^53, which integers hold exactly: they are
// added as integers then, which stay in their registers across the calls a walk makes, and as
// doubles from the first amount that is not.
class RunningSums {
public:
    explicit RunningSums(qint64 records) : whole_(records < (qint64(1) << 23)) {}

    void add(qint64 lire, double amount) {
        if (whole_) {
            income_ += lire > 0 ? lire : 0;
            outgoing_ += lire < 0 ? lire : 0;
        } else {
            sums_.add(amount);
        }
    }
    void add(double amount) {
        if (whole_ && std::floor(amount) == amount && std::fabs(amount) < double(1 << 30)) {
            add(qint64(amount), amount);
            return;
        }
        if (whole_) {
            sums_ = {double(income_), double(outgoing_)};
            whole_ = false;
        }
        sums_.add(amount);
    }
    double balance() const { return whole_ ? double(income_ + outgoing_) : sums_.balance(); }
    RegisterSums sums() const {
        return whole_ ? RegisterSums{double(income_), double(outgoing_)} : sums_;
    }

private:
    bool whole_;
    qint64 income_ = 0;
    qint64 outgoing_ = 0;
    RegisterSums sums_;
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
    // Most reads list every movement: the record is then not looked at for them.
    const bool anyText = query.needle.isEmpty();
    const bool fromFirst = query.startKey.isEmpty();
    RunningSums sums(count);
    for (qint64 n = 2; n <= count; ++n) {
        eachRecord();
        const QByteArrayView record = file.sliced((n - 1) * recordLength, recordLength);
        qint64 lire;
        double amount;
        const bool plain = plainAmountOf(record, lire, amount);
        if (!plain)
            amount = generalAmountOf(record);
        const auto add = [&] {
            if (plain)
                sums.add(lire, amount);
            else
                sums.add(amount);
        };
        if (query.summed == RegisterQuery::Summed::Every)
            add();
        if ((!anyText && !record.sliced(dateKeyLength).contains(query.needle)) ||
            (!fromFirst && keyBefore(record.first(dateKeyLength), query.startKey)))
            continue;
        if (query.summed == RegisterQuery::Summed::Listed)
            add();
        visit(ListedMovement{n - 1, record, amount, sums.balance()});
    }
    return sums.sums();
}

template <class Visit>
RegisterSums walkRegister(QByteArrayView file, const RegisterQuery& query, Visit&& visit) {
    return walkRegister(file, query, std::forward<Visit>(visit), [] {});
}

} // namespace zorb
