#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "faults/fault_table.h"
#include "faults/save_child_process.h"
#include "faults/writer_faults.h"
#include "platform/clock.h"
#include "platform/safe_replace.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace zorb::test {
namespace {

using std::chrono::steady_clock;

constexpr int killPoints = 400;
const std::string writer = "bank save";
const std::string fault = "killed at 400 points";
constexpr int tableRow = 100;

// The child's movement.
const Movement saved{"15/12/26", "SALVATO DAL FIGLIO", "-1"};

class SaveKilledTest : public ::testing::Test {
protected:
    SaveKilledTest() {
        std::vector<Movement> movements = dailyMovements(10'000, QDate(1999, 1, 1));
        before = bankFileOf(movements);
        movements.push_back(saved);
        after = bankFileOf(movements);
        movements.push_back(saved);
        afterTwice = bankFileOf(movements);
    }

    // What a kill must leave: the old file or the new one, nothing else in the folder but the
    // killed save's temporary file; and a normal save then goes through and removes it.
    void checkAfterKill(const std::string& point) {
        const Folder folder = folderAt(dir.path());
        const QByteArray now = fileBytes(QStringLiteral("conto"));
        const bool keptOld = now == before;
        const bool gotNew = now == after;
        const bool oldOrNew =
            (keptOld || gotNew) && std::all_of(folder.begin(), folder.end(), [](const auto& entry) {
                return entry.first == QLatin1String("conto") || isTemporaryFileName(entry.first);
            });
        EXPECT_TRUE(oldOrNew) << point << ": " << now.size() << " bytes, " << folder.size()
                              << " entries";
        allOldOrNew = allOldOrNew && oldOrNew;
        keptOldCount += keptOld;
        gotNewCount += gotNew;
        staleTemp += int(std::count_if(folder.begin(), folder.end(), [](const auto& entry) {
            return isTemporaryFileName(entry.first);
        }));

        const QString failure = insertMovement(clock, path, record()).failure;
        const bool resaved = failure.isEmpty() &&
                             fileBytes(QStringLiteral("conto")) == (keptOld ? after : afterTwice) &&
                             folderAt(dir.path()).size() == 1;
        EXPECT_TRUE(resaved) << point << ": " << failure.toStdString();
        allResaved = allResaved && resaved;
        dir.write(QStringLiteral("conto"), before);
    }

    static QByteArray record() {
        return movementRecord(dateKeyOf(saved.date), saved.causale, saved.amount);
    }

    SystemClock clock;
    TempDir dir;
    QString path = dir.path() + QStringLiteral("/conto");
    QByteArray before;
    QByteArray after;
    QByteArray afterTwice;
    int keptOldCount = 0;
    int gotNewCount = 0;
    int staleTemp = 0;
    bool allOldOrNew = true;
    bool allResaved = true;
};

// The save child on a register of 10,000 movements is killed at 200 points.
//
// The file system changes only inside system calls, so the points that matter most are the
// boundaries between them. The child is traced and killed while stopped at the k-th boundary
// (the entry or the exit of a call), for every k from before its first call to after it said
// "done": every state a kill between two calls can leave, the same each run. The rest of the
// 200 kill an untraced child after delays spread evenly over the time a whole save takes here,
// measured first, so that they land inside the calls (part of the temporary file written, the flush
// under way) and in the work between them; only their spread is fixed, not where each one lands.
// Where tracing is refused, the first and last moments stay exact (killed before the byte that
// starts the save, and after "done") and the timed points fill the rest.
TEST_F(SaveKilledTest, LeavesTheOldFileOrTheNewAndTheNextSaveGoesThrough) {
    const QByteArray childPath = QFile::encodeName(path);
    dir.write(QStringLiteral("conto"), before);

    // How long a whole save takes, from the byte that starts it to "done".
    std::vector<steady_clock::duration> saves;
    for (int i = 0; i < 5; ++i) {
        SaveChild child(childPath);
        const auto start = steady_clock::now();
        child.start();
        ASSERT_TRUE(child.waitForAnswer());
        saves.push_back(steady_clock::now() - start);
        ASSERT_TRUE(child.finish());
        ASSERT_EQ(fileBytes(QStringLiteral("conto")), after);
        dir.write(QStringLiteral("conto"), before);
    }
    std::sort(saves.begin(), saves.end());
    const steady_clock::duration whole = saves[saves.size() / 2];

    int boundaries = 0;
    bool traced = true;
    for (bool last = false; !last; ++boundaries) {
        ASSERT_LT(boundaries, killPoints) << "more call boundaries than kill points";
        SaveChild child(childPath);
        if (!child.trace()) {
            traced = false;
            break;
        }
        child.start();
        for (int k = 0; k < boundaries; ++k)
            ASSERT_TRUE(child.nextCall()) << "the child ended before call boundary " << k;
        last = child.answered();
        child.kill();
        checkAfterKill("call boundary " + std::to_string(boundaries));
    }
    if (!traced) {
        {
            SaveChild child(childPath);
            child.kill(); // the save never began
        }
        checkAfterKill("before the start");
        SaveChild child(childPath);
        child.start();
        ASSERT_TRUE(child.waitForAnswer());
        child.kill();
        checkAfterKill("after done");
        boundaries = 2;
    }

    const int timed = killPoints - boundaries;
    for (int i = 0; i < timed; ++i) {
        SaveChild child(childPath);
        const auto start = steady_clock::now();
        child.start();
        std::this_thread::sleep_until(start + whole * (i + 1) / (timed + 1));
        child.kill();
        checkAfterKill("timed point " + std::to_string(i) + " of " + std::to_string(timed));
    }

    recordNote(writer, fault, tableRow,
               std::to_string(boundaries) + (traced ? " at call boundaries" : " exact") + " + " +
                   std::to_string(timed) + " timed: old " + std::to_string(keptOldCount) +
                   ", new " + std::to_string(gotNewCount) + ", temporary files left " +
                   std::to_string(staleTemp) + ";");
    recordCheck(writer, fault, tableRow, "old/new", allOldOrNew);
    recordCheck(writer, fault, tableRow, "resaved", allResaved);
    EXPECT_EQ(keptOldCount + gotNewCount, killPoints);
    RecordProperty("call_boundaries", boundaries);
    RecordProperty("kept_old", keptOldCount);
    RecordProperty("got_new", gotNewCount);
}

} // namespace
} // namespace zorb::test
