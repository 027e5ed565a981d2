#include "bank/register_rows.h"
#include "bank/register_walk.h"
#include "bank_files.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "register_runs.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>

// Times handing a register's rows to a shown grid, 100,000 movements listed as a read lists
// them (the grid cleared to its first twenty rows, the rows built and the view told), against
// the decode alone: the same walk over the same bytes, each movement's amount and balance
// read and nothing kept. Prints the first time as a multiple of the second. Then scrolling: a
// page down through the grid holding a read of 100,000 and of 1,000,000 movements, painted,
// beside painting the same page again where it is, so that a ratio near 1 at both sizes shows
// that a scroll costs one paint however many rows there are.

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

// A shown grid holding a read of the generated register of that many movements.
class ReadGrid {
public:
    explicit ReadGrid(int movements) : file_(bankFile(movements)) {
        grid_.resize(640, 400);
        grid_.setCols(6);
        grid_.show();
        grid_.restartBody();
        zorb::listRegister(grid_.cells(), file_, zorb::RegisterQuery{}, nullptr);
        grid_.setTopRow(1);
        QApplication::processEvents();
    }
    zorb::Grid& grid() { return grid_; }

private:
    QByteArray file_;
    zorb::Grid grid_;
};

// The grids of every size, made when first asked for; they go before the application does.
class ReadGrids {
public:
    zorb::Grid& grid(int movements) {
        auto& grid = grids_[movements];
        if (!grid)
            grid = std::make_unique<ReadGrid>(movements);
        return grid->grid();
    }

private:
    std::map<int, std::unique_ptr<ReadGrid>> grids_;
};

void scrollPage(benchmark::State& state, ReadGrids& grids, int movements) {
    zorb::Grid& grid = grids.grid(movements);
    const int pages = (grid.rows() - 20) / 19;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % pages;
        grid.setTopRow(1 + page * 19);
        QApplication::processEvents();
    }
}

void repaintInPlace(benchmark::State& state, ReadGrids& grids, int movements) {
    zorb::Grid& grid = grids.grid(movements);
    grid.setTopRow(grid.rows() / 2);
    QApplication::processEvents();
    for (auto _ : state) {
        grid.viewport()->update();
        QApplication::processEvents();
    }
}

constexpr std::array<int, 1> sizes = {movements};
constexpr std::array<int, 2> scrollSizes = {movements, 1'000'000};

const std::array<Comparison, 2> comparisons = {{
    {"rows_handed_over", "decode_alone", sizes},
    {"scroll_page", "repaint_in_place", scrollSizes},
}};

} // namespace

int main(int argc, char** argv) {
    return runInApplication(argc, argv, comparisons, [](MedianReporter& reporter) {
        const QByteArray file = bankFile(movements);
        ReadGrids grids;
        addRun(runName("decode_alone", movements),
               [&file](benchmark::State& state) { decodeAlone(state, file); });
        addRun(runName("rows_handed_over", movements),
               [&file](benchmark::State& state) { rowsHandedOver(state, file); });
        for (const int n : scrollSizes) {
            addRun(runName("scroll_page", n),
                   [&grids, n](benchmark::State& state) { scrollPage(state, grids, n); });
            addRun(runName("repaint_in_place", n),
                   [&grids, n](benchmark::State& state) { repaintInPlace(state, grids, n); });
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double rows = reporter.median(runName("rows_handed_over", movements));
        const double decode = reporter.median(runName("decode_alone", movements));
        if (rows > 0 && decode > 0)
            std::printf("rows handed over %.3f ms, decode alone %.3f ms, ratio %.2f\n", rows * 1e3,
                        decode * 1e3, rows / decode);
        for (const int n : scrollSizes) {
            const double scroll = reporter.median(runName("scroll_page", n));
            const double repaint = reporter.median(runName("repaint_in_place", n));
            if (scroll > 0 && repaint > 0)
                std::printf("%d movements: a page down %.3f ms, the same page painted again "
                            "%.3f ms, ratio %.2f\n",
                            n, scroll * 1e3, repaint * 1e3, scroll / repaint);
        }
    });
}
