#include "bank/export_movements.h"

#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/register_walk.h"
#include "platform/win1252.h"

#include <cmath>

namespace zorb {

namespace {

// Far above what ten characters of lire hold, far below where a double stops counting lire.
constexpr double largestLire = 1e15;

QString refusal(const QString& fileName, const QString& why) {
    return QStringLiteral("Il file ") + fileName + QLatin1Char(' ') + why +
           QStringLiteral(", non esporto nulla !");
}

QString faultReason(const BankChange& fault) {
    switch (fault.fault) {
    case BankFault::NotBankFile:
        return QStringLiteral("NON e' un file CC BANCA");
    case BankFault::BadRecord:
        return QStringLiteral("ha ") + badRecordText(fault.badRecord);
    case BankFault::IncompleteRecord:
        return QStringLiteral("finisce con un record incompleto");
    default:
        break;
    }
    return {};
}

} // namespace

ExportedRegister exportedRegister(QByteArrayView file, const RegisterQuery& query,
                                  const QString& fileName) {
    ExportedRegister result;
    if (const BankChange fault = bankFileFault(file); fault.fault != BankFault::None) {
        result.failure = refusal(fileName, faultReason(fault));
        return result;
    }
    QString why;
    walkRegister(file, query, [&](const ListedMovement& m) {
        if (!why.isEmpty())
            return;
        const QDate date = fullDateOf(m.record.first(dateKeyLength));
        if (!date.isValid()) {
            why = QStringLiteral("ha una data che non esiste (n. %1)").arg(m.number);
            return;
        }
        if (m.amount != std::floor(m.amount) || std::fabs(m.amount) >= largestLire) {
            why = QStringLiteral("ha un importo non in lire intere (n. %1)").arg(m.number);
            return;
        }
        const QString causale =
            fromWindows1252(m.record.sliced(dateKeyLength, causaleLength)).trimmed();
        result.movements.append({m.number, date, causale, qint64(m.amount), qint64(m.balance)});
    });
    if (!why.isEmpty()) {
        result.movements.clear();
        result.failure = refusal(fileName, why);
        return result;
    }

    const bool fromADate = !query.startKey.isEmpty();
    if (query.summed != RegisterQuery::Summed::Every || !fromADate)
        return result;
    // The opening adds up movements not listed: they too must be whole lire.
    qint64 unwhole = 0;
    QDate lastDay;
    const RegisterSums every = walkRegister(file, RegisterQuery{}, [&](const ListedMovement& m) {
        if (unwhole == 0 &&
            (m.amount != std::floor(m.amount) || std::fabs(m.amount) >= largestLire))
            unwhole = m.number;
        if (const QDate day = fullDateOf(m.record.first(dateKeyLength)); day.isValid())
            lastDay = day;
    });
    if (unwhole != 0) {
        result.movements.clear();
        result.failure = refusal(
            fileName, QStringLiteral("ha un importo non in lire intere (n. %1)").arg(unwhole));
        return result;
    }
    qint64 opening = qint64(every.balance());
    const QDate startDay = fullDateOf(query.startKey);
    QDate day;
    if (!result.movements.isEmpty()) {
        const ExportedMovement& first = result.movements.first();
        opening = first.balance - first.lire;
        day = startDay.isValid() && startDay < first.date ? startDay : first.date;
    } else {
        // Nothing listed from a key that is no day: the balance as the last movement left it.
        day = startDay.isValid() ? startDay : lastDay.isValid() ? lastDay : QDate(1940, 1, 1);
    }
    // The tools add the movements up in the order they come: a movement left out between two
    // listed ones (a register not in date order) would make their balance differ from ours.
    qint64 running = opening;
    for (const ExportedMovement& m : result.movements) {
        running += m.lire;
        if (running != m.balance) {
            result.movements.clear();
            result.failure =
                refusal(fileName, QStringLiteral("non e' in ordine di data (n. %1)").arg(m.number));
            return result;
        }
    }
    result.opening = opening;
    result.openingDate = day;
    return result;
}

qint64 euroCentsOf(qint64 lire) {
    // lire * 10000 / 193627 without overflow: the quotient's cents whole, the rest rounded.
    constexpr qint64 rate = 193627;
    const qint64 size = lire < 0 ? -lire : lire;
    const qint64 whole = size / rate * 10000;
    const qint64 rest = size % rate; // rest * 20000 stays far inside 64 bits
    const qint64 cents = whole + (rest * 20000 + rate) / (2 * rate);
    return lire < 0 ? -cents : cents;
}

QString centsText(qint64 cents) {
    const qint64 size = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 100) +
           QLatin1Char('.') + QStringLiteral("%1").arg(size % 100, 2, 10, QLatin1Char('0'));
}

} // namespace zorb
