#include "bank/register_read.h"
#include "bank_files.h"
#include "charts/chart_window.h"
#include "register_runs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

// Times opening the chart window on the last read (its series built from the read's bytes, the
// balance chart made and painted once) beside the register read of the same file, which it
// must not outlast, on generated bank files of 10,000 and 100,000 movements.

namespace {

constexpr std::array<int, 2> sizes = {10'000, 100'000};

const std::array<Comparison, 1> comparisons = {{{"chart_open", "register_read", sizes}}};

zorb::ChartWindow& chartWindowOf(zorb::MainWindow& w) {
    auto* chart = w.findChild<zorb::ChartWindow*>();
    return chart ? *chart : *new zorb::ChartWindow(w);
}

void chartOpen(benchmark::State& state, Registers& registers, int movements) {
    zorb::MainWindow& w = registers.window(movements);
    zorb::ChartWindow& chart = chartWindowOf(w);
    for (auto _ : state) {
        chart.showListed();
        chart.repaint();
        QApplication::processEvents();
        // Closed again, so that the read timed beside it draws no chart.
        chart.hide();
    }
}

void registerRead(benchmark::State& state, Registers& registers, int movements) {
    zorb::MainWindow& w = registers.window(movements);
    for (auto _ : state) {
        zorb::readRegister(w);
        QApplication::processEvents();
    }
}

void printSummary(MedianReporter& reporter) {
    std::printf("\n%10s %12s %12s %10s\n", "movements", "chart ms", "read ms", "chart/read");
    for (const int n : sizes) {
        const double chart = reporter.median(runName("chart_open", n));
        const double read = reporter.median(runName("register_read", n));
        if (chart > 0 && read > 0)
            std::printf("%10d %12.3f %12.3f %10.2f\n", n, chart * 1e3, read * 1e3, chart / read);
    }
    std::printf("target: the chart opens in less than the read's own time\n");
}

} // namespace

int main(int argc, char** argv) {
    return runRegisterBenchmarks(
        argc, argv, comparisons,
        [](Registers& registers) {
            for (const int n : sizes) {
                addRun(registers, "chart_open", chartOpen, n);
                addRun(registers, "register_read", registerRead, n);
            }
        },
        printSummary);
}
