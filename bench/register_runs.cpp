/*
 * Registers timed runs with Google Benchmark and drives them inside a Qt application. In
 * runInApplication, Qt takes its arguments first, the comparisons flag is pulled out next and
 * Google Benchmark parses the rest; only then does the callback register and run. The reporter
 * filled by that callback is read afterwards for the medians, looked up by the names runName
 * builds.
 */
#include "register_runs.h"

#include "platform/application_setup.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

std::string runName(const char* what, int size) {
    return std::string(what) + "/" + std::to_string(size);
}

void addRun(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Repetitions(9)
        ->MinTime(0.1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes --comparisons_out=FILE out of the arguments, which Google Benchmark would refuse,
// and answers the file, opened before anything runs; none when not asked for.
bool openComparisonsOut(std::vector<char*>& args, File& out) {
    constexpr std::string_view flag = "--comparisons_out=";
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        const std::string_view arg = *it;
        if (!arg.starts_with(flag))
            continue;
        const std::string path(arg.substr(flag.size()));
        out.reset(std::fopen(path.c_str(), "w"));
        if (!out) {
            std::perror(path.c_str());
            return false;
        }
        // Erasing invalidates the iterator, so the search ends here: only the first such flag is
        // taken out, and a second one stays in the arguments.
        args.erase(it);
        return true;
    }
    return true;
}

bool writeComparisons(std::FILE* out, MedianReporter& reporter,
                      std::span<const Comparison> comparisons) {
    for (const Comparison& c : comparisons)
        for (const int n : c.sizes) {
            const double ours = reporter.median(runName(c.operation, n));
            const double baseline = reporter.median(runName(c.baseline, n));
            if (ours > 0 && baseline > 0)
                std::fprintf(out, "%s\t%d\t%.9g\t%s\t%.9g\n", c.operation, n, ours, c.baseline,
                             baseline);
        }
    // Output is buffered, so a full disk may show only at the flush; the closing done by File
    // drops its result.
    return std::fflush(out) == 0 && !std::ferror(out);
}

} // namespace

int runInApplication(int argc, char** argv, std::span<const Comparison> comparisons,
                     const std::function<void(MedianReporter&)>& run) {
    // The platform plugin is chosen while QApplication is constructed, so this must come first; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);
    std::vector<char*> args(argv, argv + argc);
    File comparisonsOut(nullptr, std::fclose);
    if (!openComparisonsOut(args, comparisonsOut))
        return 1;
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, ahead of the user's flags, so that a later flag of the
    // same name wins.
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    MedianReporter reporter;
    run(reporter);
    benchmark::Shutdown();
    if (comparisonsOut && !writeComparisons(comparisonsOut.get(), reporter, comparisons)) {
        std::fprintf(stderr, "cannot write the comparisons\n");
        return 1;
    }
    return 0;
}
