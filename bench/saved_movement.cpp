/*
 * Files one fixed movement into a bank file and takes it out again, so that a save can be timed
 * repeatedly on the same content. numberWhenSaved does this first, to learn the record's number
 * and fill the version folder; timeSave then repeats the save it is given and undoes each one by
 * that number. A failed change comes back as false or 0 and ends the run with an error.
 */
#include "saved_movement.h"

#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "history/version_file.h"
#include "history/version_store.h"
#include "platform/clock.h"
#include "platform/folder_lock.h"
#include "platform/safe_replace.h"
#include "platform/whole_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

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

bool savesWithoutVersion(const QString& fileName) {
    // Taken before the read and held until the replace, so that no other holder of the lock can
    // change the file in between and have its change overwritten.
    const zorb::FolderLock lock(fileName, lockClock);
    QByteArray bytes;
    if (!lock.mayWrite() || !zorb::readBeforeChange(fileName, bytes).isEmpty())
        return false;
    const zorb::BankChange changed = zorb::withMovementInserted(bytes, savedRecord());
    return changed.fault == zorb::BankFault::None &&
           zorb::replaceFile(lock, fileName, changed.content).ok();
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
    // The header counts as record 0, so dividing the offset gives the number directly: with
    // records of 100 bytes, offset 300 would give 3. A record not found has offset -1, caught
    // below before the number is used.
    const qint64 number = at / zorb::recordLength;
    if (at < 0 || !removes(fileName, number))
        return 0;
    // A few more changes than versions kept: the folder is full, and the oldest have gone.
    static std::set<QString> settled;
    // Runs once per file name in the process. Each round makes two changes, so the count is halved
    // and one round added: with 7 versions kept, i goes from 0 to 3, four rounds and eight
    // changes.
    if (settled.insert(fileName).second)
        for (int i = 0; i <= zorb::keptVersionCount() / 2; ++i)
            if (!saves(fileName) || !removes(fileName, number))
                return 0;
    return number;
}

namespace {

void timeSave(benchmark::State& state, const QString& name, bool (*save)(const QString&)) {
    const qint64 number = numberWhenSaved(name);
    if (number == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        const bool saved = save(name);
        state.PauseTiming();
        // The undo is tried only after a successful save; it puts the file back, which keeps
        // number valid for the next round.
        const bool undone = saved && removes(name, number);
        state.ResumeTiming();
        if (!undone) {
            state.SkipWithError("the save or its undoing failed");
            break;
        }
    }
}

} // namespace

void saveWithVersion(benchmark::State& state, Registers& registers, int movements) {
    timeSave(state, registers.file(movements), saves);
}

void saveAlone(benchmark::State& state, Registers& registers, int movements) {
    timeSave(state, registers.file(movements), savesWithoutVersion);
}

VersionsOnDisk versionsOnDisk(const QString& fileName) {
    const QFileInfo file(fileName);
    VersionsOnDisk found;
    // A folder that does not exist lists nothing, and both totals stay 0.
    const QFileInfoList entries =
        QDir(file.absolutePath() + QLatin1Char('/') + QLatin1String(zorb::versionFolderName))
            .entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries)
        if (zorb::versionSequenceOf(entry.fileName(), file.fileName()) > 0) {
            ++found.files;
            found.bytes += entry.size();
        }
    return found;
}
