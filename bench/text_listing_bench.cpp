#include "app/main_window.h"
#include "app/wiring.h"
#include "bank_files.h"
#include "notebook_files.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "register_runs.h"
#include "text/text_file.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

// Times listing a notebook whole ("Leggi") and searching it ("Cerca") in the window, on
// generated notebooks of 10,000, 100,000 and 1,000,000 lines, beside grep counting the same
// lines of the same file in the same run. Every listing is checked against the lines the
// notebook holds. Prints the times, their ratios and how the time per line grows from
// 10,000 to 1,000,000.

namespace {

constexpr std::array<int, 3> sizes = {10'000, 100'000, 1'000'000};

// Typed as a person types it, found capitalised in one line in thirteen (notebookBytes puts
// it there): a search that finds nothing shows its message for a real second.
const QString searchText = QStringLiteral("bianchi");

// The register the window starts on before it is switched to text mode; small, so that
// start-up stays quick.
constexpr int startMovements = 1'000;

// How many of the lines the search finds.
int foundLines(int lines) {
    return (lines + searchEvery - 1) / searchEvery;
}

QString notebookName(int lines) {
    return QStringLiteral("notebook%1.txt").arg(lines);
}

// The notebooks of every size, written once, and the window in text mode. The window is
// started on a bank file and wired as the program wires it, so that a click on a button does
// what it does for a person.
class Notebooks {
public:
    Notebooks() {
        for (const int n : sizes) {
            QFile out(notebookName(n));
            const QByteArray bytes = notebookBytes(n);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                qFatal("cannot write the notebook");
            std::printf("%s: %d lines, %lld bytes\n", qPrintable(out.fileName()), n,
                        qlonglong(bytes.size()));
        }
    }

    // The window with the notebook of that size made current, as choosing it does.
    zorb::MainWindow& window(int lines) {
        if (!window_) {
            window_ = &registers_.window(startMovements);
            zorb::wireWindow(*window_);
            emit window_->Label3->clicked();
            if (window_->state.fileMode != 1)
                qFatal("the window did not switch to text mode");
        }
        if (window_->state.textFileName != notebookName(lines)) {
            window_->state.textFileName = notebookName(lines);
            zorb::openTextFile(*window_);
        }
        return *window_;
    }

private:
    Registers registers_; // the temporary directory, made current, and the started window
    zorb::MainWindow* window_ = nullptr;
};

// A listing writes its lines from row 2 and keeps four empty rows below the last one; every
// listing here has more lines than the grid's first twenty rows.
void checkListed(zorb::MainWindow& w, int lines) {
    if (w.Grid1->rows() != lines + 6)
        qFatal("the grid holds %d rows after listing %d lines, not %d", w.Grid1->rows(), lines,
               lines + 6);
}

// Clicks the button, lets the events the listing left run (they are part of its cost) and
// checks the grid. One untimed click first, so that every timed one replaces a listing like
// its own and not what the run before left.
void timeClicks(benchmark::State& state, zorb::MainWindow& w, QPushButton* button, int listed) {
    button->click();
    QApplication::processEvents();
    checkListed(w, listed);
    for (auto _ : state) {
        button->click();
        QApplication::processEvents();
        checkListed(w, listed);
    }
}

void listNotebook(benchmark::State& state, Notebooks& notebooks, int lines) {
    zorb::MainWindow& w = notebooks.window(lines);
    timeClicks(state, w, w.Command1, lines);
}

void searchNotebook(benchmark::State& state, Notebooks& notebooks, int lines) {
    zorb::MainWindow& w = notebooks.window(lines);
    w.Text4->setText(searchText);
    timeClicks(state, w, w.Command3, foundLines(lines));
}

// The whole process, fork and exec included, as a person timing grep sees it; its count is
// checked like the grid.
void grepCount(benchmark::State& state, const QStringList& arguments, int expected) {
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"), arguments);
        if (!grep.waitForFinished(-1) || grep.exitStatus() != QProcess::NormalExit ||
            grep.exitCode() != 0)
            qFatal("grep failed");
        const int count = grep.readAllStandardOutput().trimmed().toInt();
        if (count != expected)
            qFatal("grep counted %d lines, not %d", count, expected);
    }
}

// Every line of the notebooks has text, so the lines grep counts are the lines listed.
void grepLines(benchmark::State& state, Notebooks&, int lines) {
    grepCount(state, {QStringLiteral("-c"), QString(), notebookName(lines)}, lines);
}

void grepText(benchmark::State& state, Notebooks&, int lines) {
    grepCount(state, {QStringLiteral("-c"), QStringLiteral("-i"), searchText, notebookName(lines)},
              foundLines(lines));
}

struct Measured {
    const char* name;
    Measure<Notebooks> measure;
};

const std::array<Measured, 4> measured = {{
    {"list_notebook", listNotebook},
    {"grep_count_lines", grepLines},
    {"search_notebook", searchNotebook},
    {"grep_count_text", grepText},
}};

// Each operation of the program beside its baseline.
const std::array<Comparison, 2> comparisons = {{
    {"list_notebook", "grep_count_lines", sizes},
    {"search_notebook", "grep_count_text", sizes},
}};

void printSummary(MedianReporter& reporter) {
    std::printf("\n%-16s %10s %10s %-17s %12s %8s %9s %8s\n", "operation", "lines", "ms",
                "baseline", "baseline ms", "ratio", "ns/line", "growth");
    for (const Comparison& c : comparisons) {
        double perLineAtFirst = 0;
        for (const int n : c.sizes) {
            const double oursTime = reporter.median(runName(c.operation, n));
            const double baselineTime = reporter.median(runName(c.baseline, n));
            if (oursTime <= 0 || baselineTime <= 0)
                continue;
            const double perLine = oursTime / n;
            if (n == sizes.front())
                perLineAtFirst = perLine;
            // The time per line at the largest size over that at the smallest.
            char growth[16] = "";
            if (n == sizes.back() && perLineAtFirst > 0)
                std::snprintf(growth, sizeof growth, "%.2f", perLine / perLineAtFirst);
            std::printf("%-16s %10d %10.3f %-17s %12.3f %8.2f %9.1f %8s\n", c.operation, n,
                        oursTime * 1e3, c.baseline, baselineTime * 1e3, oursTime / baselineTime,
                        perLine * 1e9, growth);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    return runRegisterBenchmarks<Notebooks>(
        argc, argv, comparisons,
        [](Notebooks& notebooks) {
            for (const Measured& m : measured)
                for (const int n : sizes)
                    addRun(notebooks, m.name, m.measure, n);
        },
        printSummary);
}
