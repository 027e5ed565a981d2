#include "bank/export_file.h"
#include "bank/register_walk.h"
#include "bank_files.h"
#include "platform/clock.h"
#include "platform/whole_file.h"
#include "register_runs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

// Times the journal export of a register of 100,000 movements as the command line runs it: the
// bank file read, the movements listed and checked, the journal made and written through the
// safe replace. Beside it, in the same run, hledger printing that journal, the whole process
// as a person timing it sees it. Both are checked once before anything is timed.

namespace {

constexpr int movements = 100'000;
const QString journalName = QStringLiteral("export.journal");
const QStringList hledgerArguments = {QStringLiteral("-f"), journalName, QStringLiteral("print")};

struct Failure {
    QString why;
};

[[noreturn]] void fail(const QString& why) {
    throw Failure{why};
}

zorb::SystemClock lockClock; // nothing else writes into the folder: the lock never waits

class ExportFiles {
public:
    ExportFiles() : bankFile_(registers.file(movements)) {
        if (!exportJournal())
            fail(QStringLiteral("the export failed"));
        checkHledger();
    }

    // The export as the command line runs it; false when it failed.
    bool exportJournal() const {
        QByteArray bytes;
        if (zorb::readWholeFile(bankFile_, bytes) != zorb::FileReading::Read)
            return false;
        const zorb::ExportContent content =
            zorb::exportContent(zorb::ExportKind::Journal, bankFile_, bytes, zorb::RegisterQuery{},
                                QStringLiteral("bench"));
        return content.failure.isEmpty() &&
               zorb::writeExport(lockClock, journalName, bankFile_, content.bytes)
                   .failure.isEmpty();
    }

    Registers registers;

private:
    // hledger reads the journal without a word and prints a transaction for every movement
    // that is not a note.
    void checkHledger() const {
        if (QStandardPaths::findExecutable(QStringLiteral("hledger")).isEmpty())
            fail(QStringLiteral("hledger is not installed (scripts/setup.sh installs it)"));
        QProcess print;
        print.start(QStringLiteral("hledger"), hledgerArguments);
        if (!print.waitForFinished(-1) || print.exitStatus() != QProcess::NormalExit ||
            print.exitCode() != 0 || !print.readAllStandardError().isEmpty())
            fail(QStringLiteral("hledger %1 failed").arg(hledgerArguments.join(QLatin1Char(' '))));
        qint64 transactions = 0;
        for (const QByteArray& line : print.readAllStandardOutput().split('\n'))
            transactions += !line.isEmpty() && line[0] >= '0' && line[0] <= '9';
        QByteArray bytes;
        zorb::readWholeFile(bankFile_, bytes);
        qint64 expected = 0;
        zorb::walkRegister(bytes, zorb::RegisterQuery{},
                           [&](const zorb::ListedMovement& m) { expected += m.amount != 0; });
        if (transactions != expected)
            fail(QStringLiteral("hledger printed %1 transactions of %2")
                     .arg(transactions)
                     .arg(expected));
    }

    QString bankFile_;
};

void exportJournal(benchmark::State& state, ExportFiles& files, int) {
    for (auto _ : state)
        if (!files.exportJournal()) {
            state.SkipWithError("the export failed");
            break;
        }
}

void hledgerPrint(benchmark::State& state, ExportFiles&, int) {
    for (auto _ : state) {
        QProcess hledger;
        hledger.setStandardOutputFile(QProcess::nullDevice());
        hledger.start(QStringLiteral("hledger"), hledgerArguments);
        if (!hledger.waitForFinished(-1) || hledger.exitStatus() != QProcess::NormalExit ||
            hledger.exitCode() != 0) {
            state.SkipWithError("hledger failed");
            break;
        }
    }
}

constexpr std::array<int, 1> sizes = {movements};
const std::array<Comparison, 1> comparisons = {{{"export_journal", "hledger_print_it", sizes}}};

void printSummary(MedianReporter& reporter) {
    const double ours = reporter.median(runName("export_journal", movements));
    const double hledger = reporter.median(runName("hledger_print_it", movements));
    if (ours > 0 && hledger > 0)
        std::printf("\nexport_journal of %d movements: %.3f ms; hledger print of it: %.3f ms; "
                    "ratio %.3f\n",
                    movements, ours * 1e3, hledger * 1e3, ours / hledger);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runRegisterBenchmarks<ExportFiles>(
            argc, argv, comparisons,
            [](ExportFiles& files) {
                addRun(files, "export_journal", exportJournal, movements);
                addRun(files, "hledger_print_it", hledgerPrint, movements);
            },
            printSummary);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "zorb_export_bench: %s\n", qPrintable(failure.why));
        return 1;
    }
}
