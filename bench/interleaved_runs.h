#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Google Benchmark with the repetitions of every benchmark run interleaved in random order:
// the machine's and the disk's speed drift over seconds, and a slow spell then weighs on an
// operation and its baseline alike. False on an argument it does not know.
inline bool initializeInterleaved(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// Nine repetitions of at least 0.1 s each, timed on the wall clock, shown in milliseconds.
inline void repeatInMilliseconds(benchmark::internal::Benchmark* run) {
    run->Repetitions(9)->MinTime(0.1)->UseRealTime()->Unit(benchmark::kMillisecond);
}
