#include "import/import_plan.h"

#include "bank/bank_file.h"
#include "import/imported_movement.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace zorb {

namespace {

// A day and an amount in lire: what a row and a movement must share to be one.
using MatchKey = std::pair<qint64, qint64>;

// A key with the place of what has it: a row of the statement or a movement of the register.
// Sorted, those of one key stand together in the order of their places: one sort, with no
// list to make per key as a hash of lists would, and those of a key found by a binary search.
using Keyed = std::pair<MatchKey, qsizetype>;

std::span<const Keyed> withKey(const std::vector<Keyed>& sorted, const MatchKey& key) {
    const auto [from, to] =
        std::equal_range(sorted.begin(), sorted.end(), Keyed{key, 0},
                         [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
    return {from, to};
}

qint64 lireOf(QByteArrayView record) {
    return qint64(std::llround(amountOf(record)));
}

QByteArrayView causaleOf(QByteArrayView record) {
    return record.sliced(dateKeyLength, causaleLength);
}

struct RegisterMovement {
    QByteArrayView record;
    qint64 number = 0; // as the register shows it
    bool matched = false;
};

QList<RegisterMovement> movementsOf(QByteArrayView file) {
    QList<RegisterMovement> movements;
    if (!isBankFile(file))
        return movements;
    const qint64 count = recordCount(file.size());
    movements.reserve(count);
    for (qint64 n = 2; n <= count; ++n)
        movements.append({recordAt(file, n), n - 1});
    return movements;
}

// Keys are read as days, so that a 2024 written "24" by older files meets one written "C4".
std::optional<MatchKey> matchKeyOf(QByteArrayView record) {
    const QDate date = fullDateOf(record.first(dateKeyLength));
    if (!date.isValid())
        return std::nullopt;
    return MatchKey{date.toJulianDay(), lireOf(record)};
}

QDate dateOfRecord(QByteArrayView record) {
    return fullDateOf(record.first(dateKeyLength));
}

} // namespace

ImportPlan importPlan(const Statement& statement, QByteArrayView registerFile, double rate,
                      const QSet<QString>& importedIds) {
    ImportPlan plan;
    plan.newestFirst = isNewestFirst(statement);
    plan.rows.reserve(statement.rows.size());
    for (const StatementRow& row : statement.rows) {
        PlannedRow planned;
        const ImportedMovement movement = importedMovement(row, rate);
        planned.record = movement.record;
        planned.id = row.id;
        if (row.kind == StatementRow::Kind::NotBooked) {
            planned.state = PlannedState::NotBooked;
        } else if (movement.record.isEmpty()) {
            planned.state = PlannedState::Error;
            planned.error = movement.error;
        }
        plan.rows.append(planned);
    }
    return plannedAgain(plan, registerFile, importedIds);
}

ImportPlan plannedAgain(const ImportPlan& shown, QByteArrayView registerFile,
                        const QSet<QString>& importedIds) {
    ImportPlan plan = shown;
    std::vector<Keyed> rowsByKey;
    rowsByKey.reserve(plan.rows.size());
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        PlannedRow& planned = plan.rows[i];
        if (planned.state == PlannedState::NotBooked || planned.state == PlannedState::Error)
            continue;
        planned.state = PlannedState::New;
        planned.registerMovement = 0;
        if (planned.record.isEmpty())
            continue;
        if (const std::optional<MatchKey> key = matchKeyOf(planned.record))
            rowsByKey.push_back({*key, i});
    }
    std::sort(rowsByKey.begin(), rowsByKey.end());

    QList<RegisterMovement> movements = movementsOf(registerFile);
    std::vector<Keyed> movementsByKey;
    movementsByKey.reserve(movements.size());
    for (qsizetype i = 0; i < movements.size(); ++i)
        if (const std::optional<MatchKey> key = matchKeyOf(movements[i].record))
            movementsByKey.push_back({*key, i});
    std::sort(movementsByKey.begin(), movementsByKey.end());

    const auto match = [&](qsizetype row, qsizetype movement, PlannedState state) {
        plan.rows[row].state = state;
        plan.rows[row].registerMovement = movements[movement].number;
        movements[movement].matched = true;
    };
    const auto known = [&](qsizetype row) {
        return !plan.rows[row].id.isEmpty() && importedIds.contains(plan.rows[row].id);
    };
    // The rows of one key at a time; a key's rows and movements meet no other key's here.
    for (auto first = rowsByKey.cbegin(); first != rowsByKey.cend();) {
        const std::span<const Keyed> rows = withKey(rowsByKey, first->first);
        first += qsizetype(rows.size());
        const std::span<const Keyed> same = withKey(movementsByKey, rows.front().first);
        // The rows imported before first, each with the movement of its causale if it is still
        // there, else another of its day and amount.
        for (const auto& [key, row] : rows) {
            if (!known(row))
                continue;
            plan.rows[row].state = PlannedState::Present;
            for (const bool sameCausale : {true, false}) {
                for (const auto& [sameKey, m] : same)
                    if (!movements[m].matched &&
                        (!sameCausale ||
                         causaleOf(movements[m].record) == causaleOf(plan.rows[row].record))) {
                        match(row, m, PlannedState::Present);
                        break;
                    }
                if (plan.rows[row].registerMovement != 0)
                    break;
            }
        }
        if (same.empty())
            continue;
        // The rows whose causale the register has are the ones it holds.
        for (const auto& [key, row] : rows)
            for (const auto& [sameKey, m] : same)
                if (plan.rows[row].state == PlannedState::New && !movements[m].matched &&
                    causaleOf(movements[m].record) == causaleOf(plan.rows[row].record)) {
                    match(row, m, PlannedState::Present);
                    break;
                }
        std::size_t next = 0;
        for (const auto& [key, row] : rows) {
            if (plan.rows[row].state != PlannedState::New)
                continue;
            while (next < same.size() && movements[same[next].second].matched)
                ++next;
            if (next == same.size())
                break;
            match(row, same[next].second, PlannedState::Present);
        }
    }

    // What is left may have been typed by hand a few days off: the nearest day first, the
    // earlier of two as near.
    for (qsizetype row = 0; row < plan.rows.size(); ++row) {
        PlannedRow& planned = plan.rows[row];
        if (planned.state != PlannedState::New || planned.record.isEmpty())
            continue;
        const std::optional<MatchKey> key = matchKeyOf(planned.record);
        if (!key)
            continue;
        bool found = false;
        for (int days = 1; days <= maybePresentDays && !found; ++days) {
            for (const int sign : {-1, 1}) {
                const MatchKey near{key->first + sign * days, key->second};
                for (const auto& [nearKey, m] : withKey(movementsByKey, near)) {
                    if (!movements[m].matched) {
                        match(row, m, PlannedState::MaybePresent);
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
    }
    for (PlannedRow& planned : plan.rows)
        planned.chosen = planned.state == PlannedState::New;
    return plan;
}

QList<QByteArray> recordsToImport(const ImportPlan& plan) {
    QList<QByteArray> records;
    for (const PlannedRow& row : plan.rows)
        if (row.chosen && !row.record.isEmpty() && row.state != PlannedState::NotBooked &&
            row.state != PlannedState::Error)
            records.append(row.record);
    if (plan.newestFirst)
        std::reverse(records.begin(), records.end());
    return records;
}

BankChange withImported(QByteArrayView registerFile, const QList<QByteArray>& records) {
    const QByteArray newFile = registerFile.isEmpty() ? newBankHeader() : QByteArray();
    const QByteArrayView base = registerFile.isEmpty() ? QByteArrayView(newFile) : registerFile;
    if (BankChange fault = bankFileFault(base); fault.fault != BankFault::None)
        return fault;
    for (const QByteArray& record : records)
        if (record.size() != recordLength || record.back() != '\n')
            return {BankFault::BadRecord, {}, 0};
    const qint64 newCount = recordCount(base.size()) + records.size();
    if (newCount > maxRecordCount)
        return {BankFault::Full, {}};
    if (records.isEmpty())
        return {BankFault::None, base.toByteArray()};

    QList<qsizetype> order(records.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    const QDate first = dateOfRecord(records.first());
    const QDate last = dateOfRecord(records.last());
    if (first.isValid() && last.isValid() && first > last)
        std::reverse(order.begin(), order.end());
    const auto keyOf = [&](qsizetype i) { return QByteArrayView(records[i]).first(dateKeyLength); };
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keyBefore(keyOf(a), keyOf(b)); });

    BankChange change;
    change.content.reserve(base.size() + records.size() * recordLength);
    change.content += headerWithCount(base.first(recordLength), newCount);
    // As the save does, each goes before the first movement whose key is greater: that place
    // only moves on as the keys grow, so one pass over the register finds them all.
    qsizetype copied = recordLength;
    qsizetype at = recordLength;
    for (const qsizetype i : order) {
        while (at < base.size() && !keyBefore(keyOf(i), base.sliced(at, dateKeyLength)))
            at += recordLength;
        change.content += base.sliced(copied, at - copied);
        copied = at;
        change.content += records[i];
    }
    change.content += base.sliced(copied);
    return change;
}

} // namespace zorb
