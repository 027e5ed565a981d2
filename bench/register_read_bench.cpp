#include "bank/register_read.h"
#include "bank_files.h"
#include "register_runs.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Times the register read with the grid filled, on generated bank files of 1,000, 10,000 and
// 100,000 movements, beside two plain baselines on the same file in the same run: reading the
// file whole, and awk computing the same running balance and report lines. Prints the times
// and their ratios, and how the time per movement grows from 10,000 to 100,000.

namespace {

constexpr std::array<int, 3> sizes = {1'000, 10'000, 100'000};

const std::array<Comparison, 2> comparisons = {{
    {"register_read", "file_read_all", sizes},
    {"register_read", "awk_balance", sizes},
}};

// The same work as the read, in portable awk: the income and outgoing sums, and per movement
// its number, date, causale, amount and balance. Output goes to /dev/null.
const QString awkProgram = QStringLiteral(R"(NR > 1 {
    amount = substr($0, 35, 10) + 0
    if (amount > 0) income += amount
    else if (amount < 0) outgoing += amount
    tens = substr($0, 1, 1)
    t = index("ABCD", tens)
    if (t > 0) tens = t - 1
    printf "%6d %s/%s/%s%s %s%13d%16d\n", NR - 1, substr($0, 5, 2), substr($0, 3, 2), tens,
        substr($0, 2, 1), substr($0, 7, 28), amount, income + outgoing
})");

void registerRead(benchmark::State& state, Registers& registers, int movements) {
    zorb::MainWindow& w = registers.window(movements);
    for (auto _ : state) {
        zorb::readRegister(w);
        // Whatever the view left for later is part of the cost.
        QApplication::processEvents();
    }
}

void fileRead(benchmark::State& state, Registers& registers, int movements) {
    const QString& name = registers.file(movements);
    for (auto _ : state) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the bank file");
            break;
        }
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
}

// The whole process, fork and exec included, as a person timing awk sees it.
void awkRead(benchmark::State& state, Registers& registers, int movements) {
    const QString& name = registers.file(movements);
    for (auto _ : state) {
        QProcess awk;
        awk.setStandardOutputFile(QProcess::nullDevice());
        awk.start(QStringLiteral("awk"), {awkProgram, name});
        if (!awk.waitForFinished(-1) || awk.exitStatus() != QProcess::NormalExit ||
            awk.exitCode() != 0) {
            state.SkipWithError("awk failed");
            break;
        }
    }
}

void printSummary(MedianReporter& reporter) {
    std::printf("\n%10s %12s %12s %12s %10s %10s %14s\n", "movements", "read ms", "file ms",
                "awk ms", "read/file", "read/awk", "read us/mov.");
    std::map<int, double> perMovement;
    for (const int n : sizes) {
        const double read = reporter.median(runName("register_read", n));
        const double file = reporter.median(runName("file_read_all", n));
        const double awk = reporter.median(runName("awk_balance", n));
        if (read <= 0 || file <= 0 || awk <= 0)
            continue;
        perMovement[n] = read / n;
        std::printf("%10d %12.3f %12.3f %12.3f %10.1f %10.2f %14.3f\n", n, read * 1e3, file * 1e3,
                    awk * 1e3, read / file, read / awk, read / n * 1e6);
    }
    if (perMovement.count(100'000) && perMovement.count(10'000))
        std::printf("time per movement at 100,000 / at 10,000: %.2f\n",
                    perMovement[100'000] / perMovement[10'000]);
}

} // namespace

int main(int argc, char** argv) {
    const std::array<std::pair<const char*, RegisterMeasure>, 3> measures = {
        {{"register_read", registerRead}, {"file_read_all", fileRead}, {"awk_balance", awkRead}}};
    // A window is started again whenever the size changes, outside the timed loop.
    return runRegisterBenchmarks(
        argc, argv, comparisons,
        [&measures](Registers& registers) {
            for (const int n : sizes)
                for (const auto& [what, measure] : measures)
                    addRun(registers, what, measure, n);
        },
        printSummary);
}
