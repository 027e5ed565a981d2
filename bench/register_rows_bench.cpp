#include "bank/register_rows.h"
#include "bank/register_walk.h"
#include "bank_files.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "register_runs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

// Times handing a register's rows to a shown grid, 100,000 movements listed as a read lists
// them (the grid cleared to its first twenty rows, the rows built and the view told), against
// the decode alone: the same walk over the same bytes, each movement's amount and balance
// read and nothing kept. Prints the first time as a multiple of the second.

namespace {

constexpr int movements = 100'000;

void decodeAlone(benchmark::State& state, const QByteArray& file) {
    for (auto _ : state) {
        double last = 0;
        zorb::walkRegister(file, zorb::RegisterQuery{},
                           [&last](const zorb::ListedMovement& m) { last = m.balance; });
        benchmark::DoNotOptimize(last);
    }
}

void rowsHandedOver(benchmark::State& state, const QByteArray& file) {
    zorb::Grid grid;
    grid.resize(640, 400);
    grid.setCols(6);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        grid.setRows(20);
        grid.clearBody();
        zorb::listRegister(grid.cells(), file, zorb::RegisterQuery{}, nullptr);
        grid.cells().announceRows();
        // Whatever the view left for later is part of the cost.
        QApplication::processEvents();
    }
    // Row 1 is the title's, and five empty rows follow the last movement.
    if (grid.rows() != movements + 7)
        state.SkipWithError("the grid does not hold every movement");
}

constexpr std::array<int, 1> sizes = {movements};

const std::array<Comparison, 1> comparisons = {{{"rows_handed_over", "decode_alone", sizes}}};

} // namespace

int main(int argc, char** argv) {
    return runInApplication(argc, argv, comparisons, [](MedianReporter& reporter) {
        const QByteArray file = bankFile(movements);
        addRun(runName("decode_alone", movements),
               [&file](benchmark::State& state) { decodeAlone(state, file); });
        addRun(runName("rows_handed_over", movements),
               [&file](benchmark::State& state) { rowsHandedOver(state, file); });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double rows = reporter.median(runName("rows_handed_over", movements));
        const double decode = reporter.median(runName("decode_alone", movements));
        if (rows > 0 && decode > 0)
            std::printf("rows handed over %.3f ms, decode alone %.3f ms, ratio %.2f\n", rows * 1e3,
                        decode * 1e3, rows / decode);
    });
}
