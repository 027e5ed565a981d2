#include "register_runs.h"

#include "platform/application_setup.h"

#include <QApplication>

#include <vector>

std::string runName(const char* what, int movements) {
    return std::string(what) + "/" + std::to_string(movements);
}

void addRun(Registers& registers, const char* what, RegisterMeasure measure, int movements) {
    benchmark::RegisterBenchmark(runName(what, movements).c_str(),
                                 [&registers, measure, movements](benchmark::State& state) {
                                     measure(state, registers, movements);
                                 })
        ->Repetitions(9)
        ->MinTime(0.1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

int runRegisterBenchmarks(int argc, char** argv, const std::function<void(Registers&)>& addRuns,
                          void (*summary)(MedianReporter&)) {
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

    Registers registers;
    addRuns(registers);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}
