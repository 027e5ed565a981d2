#pragma once

#include "bank_files.h"
#include "median_reporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <span>
#include <string>
#include <type_traits>

// One timed operation on the generated files of the given size.
template <class Files> using Measure = void (*)(benchmark::State&, Files&, int);
using RegisterMeasure = Measure<Registers>;

// "what/size", the name the medians are looked up by.
std::string runName(const char* what, int size);

// Registers the run under the name: nine repetitions of at least 0.1 s each, timed on the
// wall clock, shown in milliseconds.
void addRun(const std::string& name, std::function<void(benchmark::State&)> run);

// Registers the measure at one size.
template <class Files>
void addRun(Files& files, const char* what, Measure<Files> measure, int size) {
    addRun(runName(what, size),
           [&files, measure, size](benchmark::State& state) { measure(state, files, size); });
}

// An operation of the program beside its baseline, both run at each of the sizes.
struct Comparison {
    const char* operation;
    const char* baseline;
    std::span<const int> sizes;
};

// Starts the application offscreen and Google Benchmark with the repetitions of every run
// interleaved in random order (the machine's and the disk's speed drift over seconds, and a
// slow spell then weighs on an operation and its baseline alike), then hands the reporter to
// run, which registers the runs, runs them and prints. Answers the exit code.
// With --comparisons_out=FILE, the medians of the comparisons are then written to FILE, one
// line per comparison and size that ran, tab-separated: operation, size, its seconds,
// baseline, its seconds. bench/run gathers these lines into one table.
int runInApplication(int argc, char** argv, std::span<const Comparison> comparisons,
                     const std::function<void(MedianReporter&)>& run);

// Lets addRuns register the runs on the files (bank registers unless told), which live while
// the application does, runs them and prints the summary from their medians.
template <class Files = Registers>
int runRegisterBenchmarks(int argc, char** argv, std::span<const Comparison> comparisons,
                          const std::function<void(std::type_identity_t<Files>&)>& addRuns,
                          void (*summary)(MedianReporter&)) {
    return runInApplication(argc, argv, comparisons, [&addRuns, summary](MedianReporter& reporter) {
        Files files;
        addRuns(files);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        summary(reporter);
    });
}
