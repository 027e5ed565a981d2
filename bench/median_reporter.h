#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Prints as usual and keeps each benchmark's times per iteration, one a repetition, so that
// figures printed afterwards are taken from the medians of this same run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, so that a saved output reads as text.
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[nameOf(run)].push_back(run.real_accumulated_time / double(run.iterations));
    }

    // The median wall time of one iteration in seconds; 0 when the benchmark did not run.
    // A benchmark with arguments is named "function/argument".
    double median(const std::string& name) {
        std::vector<double>& times = seconds_[name];
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private:
    static std::string nameOf(const Run& run) {
        const std::string& function = run.run_name.function_name;
        return run.run_name.args.empty() ? function : function + "/" + run.run_name.args;
    }

    std::map<std::string, std::vector<double>> seconds_;
};
