#include "register_runs.h"

#include "platform/application_setup.h"

#include <QApplication>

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

int runInApplication(int argc, char** argv, const std::function<void(MedianReporter&)>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    MedianReporter reporter;
    run(reporter);
    benchmark::Shutdown();
    return 0;
}
