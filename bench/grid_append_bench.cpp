/*
 * Two benchmarks make the same records with makeRecord; one only adds up their text lengths, the
 * other also puts each text into a fresh grid. The ratio of their medians therefore shows what the
 * grid costs on top of the strings, and 1.00 would mean nothing. Both run through
 * runInApplication, and the summary line is printed after they finish.
 */
#include "platform/grid.h"
#include "register_runs.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

// Times a register read's way of filling the grid, 100,000 records of six cells, against
// building the same texts alone, and prints the first time as a multiple of the second.

namespace {

constexpr int recordCount = 100'000;

using Record = std::array<QString, 6>;

Record makeRecord(int i, const QLocale& italian) {
    static const std::array<QString, 7> weekdays = {
        QStringLiteral("Lunedi'"),  QStringLiteral("Martedi'"), QStringLiteral("Mercoledi'"),
        QStringLiteral("Giovedi'"), QStringLiteral("Venerdi'"), QStringLiteral("Sabato"),
        QStringLiteral("Domenica")};
    const QChar zero(u'0');
    // Each cell follows from i alone, so both benchmarks build equal texts. For i = 31 they start
    // "32", "Giovedi'", "04/08/31" and "Versamento n. 000031 in sede"; the weekday is not worked
    // out from the date. Days stop at 28, which every month has.
    return {QString::number(i + 1),
            weekdays[i % 7],
            QStringLiteral("%1/%2/%3")
                .arg(i % 28 + 1, 2, 10, zero)
                .arg(i % 12 + 1, 2, 10, zero)
                .arg(i % 100, 2, 10, zero),
            QStringLiteral("Versamento n. %1 in sede").arg(i, 6, 10, zero),
            italian.toString(qlonglong(i) * 12'347 % 9'000'000 + 1),
            italian.toString(qlonglong(i) * 777 % 1'000'000 + 100'000)};
}

void buildStrings(benchmark::State& state) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (auto _ : state) {
        qsizetype length = 0;
        for (int i = 0; i < recordCount; ++i)
            for (const QString& s : makeRecord(i, italian))
                length += s.size();
        // The sum is handed over so that the compiler cannot drop the string building as unused.
        benchmark::DoNotOptimize(length);
    }
}

void appendToGrid(benchmark::State& state) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (auto _ : state) {
        // Making, sizing and first showing the grid stay off the clock, and the events run here
        // keep that work out of the timed part.
        state.PauseTiming();
        auto grid = std::make_unique<zorb::Grid>();
        grid->resize(640, 400);
        grid->setCols(6);
        grid->setRows(1);
        grid->show();
        QApplication::processEvents();
        state.ResumeTiming();

        for (int i = 0; i < recordCount; ++i) {
            const Record record = makeRecord(i, italian);
            grid->addItem(QStringLiteral("\t"));
            // The current cell decides where setText writes, so the row just added is selected
            // before its columns are walked.
            grid->setRow(grid->rows() - 1);
            for (int c = 0; c < 6; ++c) {
                grid->setCol(c);
                grid->setText(record[c]);
            }
        }
        // Whatever the view left for later is part of the cost.
        QApplication::processEvents();

        state.PauseTiming(); // closing the register is not part of reading it
        grid.reset();
        state.ResumeTiming();
    }
}

constexpr std::array<int, 1> sizes = {recordCount};

const std::array<Comparison, 1> comparisons = {{{"grid_append", "build_strings", sizes}}};

} // namespace

int main(int argc, char** argv) {
    return runInApplication(argc, argv, comparisons, [](MedianReporter& reporter) {
        addRun(runName("build_strings", recordCount), buildStrings);
        addRun(runName("grid_append", recordCount), appendToGrid);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double grid = reporter.median(runName("grid_append", recordCount));
        const double strings = reporter.median(runName("build_strings", recordCount));
        // A median is 0 when its benchmark did not run, for instance when filtered out, and then
        // there is no ratio to print. Medians are in seconds, hence the factor of 1e3.
        if (grid > 0 && strings > 0)
            std::printf("grid %.1f ms, strings alone %.1f ms, ratio %.2f\n", grid * 1e3,
                        strings * 1e3, grid / strings);
    });
}
