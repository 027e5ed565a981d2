#include "saved_movement.h"

#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QFile>

namespace {

// The generated files run from 1977 to 2026, so half their movements come before this day.
const QByteArray& savedRecord() {
    static const QByteArray record =
        zorb::movementRecord(zorb::dateKeyOf(QStringLiteral("01/01/02")),
                             QStringLiteral("Prova di salvataggio"), QStringLiteral("-50000"));
    return record;
}

// The saved record as the register shows it, which the delete checks.
const zorb::ShownMovement& savedShown() {
    static const zorb::ShownMovement shown{
        zorb::displayDateOf(savedRecord().first(zorb::dateKeyLength)),
        QString::fromLatin1(savedRecord().sliced(zorb::dateKeyLength, zorb::causaleLength))};
    return shown;
}

// The lock's waits never happen here: nothing else writes into the folder.
zorb::SystemClock lockClock;

} // namespace

bool saves(const QString& fileName) {
    return zorb::insertMovement(lockClock, fileName, savedRecord()).failure.isEmpty();
}

bool removes(const QString& fileName, qint64 number) {
    return zorb::removeMovement(lockClock, fileName, number, savedShown()).failure.isEmpty();
}

qint64 numberWhenSaved(const QString& fileName) {
    if (!saves(fileName))
        return 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qsizetype at = file.readAll().indexOf(savedRecord());
    const qint64 number = at / zorb::recordLength;
    if (at < 0 || !removes(fileName, number))
        return 0;
    return number;
}

void saveInDateOrder(benchmark::State& state, Registers& registers, int movements) {
    const QString& name = registers.file(movements);
    const qint64 number = numberWhenSaved(name);
    if (number == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        const bool saved = saves(name);
        state.PauseTiming();
        const bool undone = saved && removes(name, number);
        state.ResumeTiming();
        if (!undone) {
            state.SkipWithError("the save or its undoing failed");
            break;
        }
    }
}
