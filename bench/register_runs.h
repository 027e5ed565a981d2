#pragma once

#include "bank_files.h"
#include "median_reporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// One timed operation on the register of the given size.
using RegisterMeasure = void (*)(benchmark::State&, Registers&, int);

// "what/size", the name the medians are looked up by.
std::string runName(const char* what, int movements);

// Registers the measure at one size: nine repetitions of at least 0.1 s each, timed on the
// wall clock, shown in milliseconds.
void addRun(Registers& registers, const char* what, RegisterMeasure measure, int movements);

// Starts the application offscreen and Google Benchmark with the repetitions of every run
// interleaved in random order (the machine's and the disk's speed drift over seconds, and a
// slow spell then weighs on an operation and its baseline alike), lets addRuns register the
// runs, runs them and prints the summary from their medians. Answers the exit code.
int runRegisterBenchmarks(int argc, char** argv, const std::function<void(Registers&)>& addRuns,
                          void (*summary)(MedianReporter&));
