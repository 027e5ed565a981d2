#include "app/main_window.h"
#include "bank/bank_file.h"
#include "bank/movement_search.h"
#include "bank_files.h"
#include "platform/text_box.h"
#include "register_runs.h"
#include "saved_movement.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Times saving a movement in date order and deleting one, each keeping its version as the
// program does, beside copying the same file to a new one that reaches the disk, the save also
// beside the same change made without a version, and the search of the register in the window
// beside grep counting the same lines; all on generated bank files, in the same run. Every
// change is timed with the file's versions in their steady state (see numberWhenSaved). Prints
// the times and their ratios, how the time per movement grows from 10,000 to the largest size,
// and what the versions of the largest file take on disk.

namespace {

// The header's count columns hold no more records, header included; the largest file written
// leaves room for the one movement saved.
constexpr int largestWritable = int(zorb::maxRecordCount) - 2;
constexpr std::array<int, 3> writeSizes = {1'000, 10'000, largestWritable};
constexpr std::array<int, 3> searchSizes = {1'000, 10'000, 100'000};

// A text found in about one movement in thirteen: a search that finds nothing shows its
// message for a real second.
const QString searchText = QStringLiteral("BOLLETTA");

// Every delete meets the same file: the saved record is filed again, untimed, and the delete
// takes it out of the middle, which leaves the generated file as it was.
void deleteMovement(benchmark::State& state, Registers& registers, int movements) {
    const QString& name = registers.file(movements);
    const qint64 number = numberWhenSaved(name);
    if (number == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool saved = saves(name);
        state.ResumeTiming();
        if (!saved || !removes(name, number)) {
            state.SkipWithError("the save or the delete failed");
            break;
        }
    }
}

bool readWhole(const char* path, std::string& bytes) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    bytes.resize(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    return done == bytes.size();
}

bool writeWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The least a rewrite that reaches the disk can cost, in plain POSIX: read the file, write it
// whole to a new file, fsync, close, rename over the copy. The folder is not flushed; that
// step is the program's own and weighs in the ratio.
bool copyWithFsync(const char* from, std::string& bytes) {
    if (!readWhole(from, bytes))
        return false;
    const int fd = ::open("copy.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeWhole(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && ::rename("copy.tmp", "copy.dat") == 0;
}

void fileCopy(benchmark::State& state, Registers& registers, int movements) {
    const QByteArray from = QFile::encodeName(registers.file(movements));
    std::string bytes;
    for (auto _ : state) {
        if (!copyWithFsync(from.constData(), bytes)) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}

void searchRegister(benchmark::State& state, Registers& registers, int movements) {
    zorb::MainWindow& w = registers.window(movements);
    w.Text3->clear();
    w.Text4->setText(searchText);
    for (auto _ : state) {
        zorb::searchCommand(w);
        // Whatever the view left for later is part of the cost.
        QApplication::processEvents();
        if (w.state.matchFound == 0) {
            state.SkipWithError("the search found nothing");
            break;
        }
    }
}

// The whole process, fork and exec included, as a person timing grep sees it.
void grepCount(benchmark::State& state, Registers& registers, int movements) {
    const QString& name = registers.file(movements);
    for (auto _ : state) {
        QProcess grep;
        grep.setStandardOutputFile(QProcess::nullDevice());
        grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), searchText, name});
        if (!grep.waitForFinished(-1) || grep.exitStatus() != QProcess::NormalExit ||
            grep.exitCode() != 0) {
            state.SkipWithError("grep failed or found nothing");
            break;
        }
    }
}

using Sizes = std::array<int, 3>;

struct Measured {
    const char* name;
    RegisterMeasure measure;
    const Sizes& sizes;
};

const std::array<Measured, 6> measured = {{
    {"save_with_version", saveWithVersion, writeSizes},
    {"save_alone", saveAlone, writeSizes},
    {"delete_with_version", deleteMovement, writeSizes},
    {"copy_with_fsync", fileCopy, writeSizes},
    {"search_register", searchRegister, searchSizes},
    {"grep_count", grepCount, searchSizes},
}};

// Each operation of the program beside its baseline; the save alone also beside the copy, as
// the save was before it kept versions.
const std::array<Comparison, 5> comparisons = {{
    {"save_with_version", "save_alone", writeSizes},
    {"save_with_version", "copy_with_fsync", writeSizes},
    {"save_alone", "copy_with_fsync", writeSizes},
    {"delete_with_version", "copy_with_fsync", writeSizes},
    {"search_register", "grep_count", searchSizes},
}};

Registers* measuredRegisters = nullptr;

// What the versions of the largest file came to, beside as many whole copies of it.
void printVersionsOnDisk() {
    const QString& name = measuredRegisters->file(largestWritable);
    const VersionsOnDisk versions = versionsOnDisk(name);
    const qint64 fileBytes = QFileInfo(name).size();
    if (versions.files == 0 || fileBytes <= 0)
        return;
    std::printf("versions on disk, %d movements: %d versions take %lld bytes, %.2f copies of "
                "the file (%lld bytes); %d whole copies would take %lld bytes\n",
                largestWritable, versions.files, static_cast<long long>(versions.bytes),
                double(versions.bytes) / double(fileBytes), static_cast<long long>(fileBytes),
                versions.files, static_cast<long long>(versions.files * fileBytes));
}

// The save with its version over the save alone and over the copy, at the largest file.
void printVersionCost(MedianReporter& reporter) {
    const double withVersion = reporter.median(runName("save_with_version", largestWritable));
    const double alone = reporter.median(runName("save_alone", largestWritable));
    const double copy = reporter.median(runName("copy_with_fsync", largestWritable));
    if (withVersion <= 0 || alone <= 0 || copy <= 0)
        return;
    std::printf("version cost, %d movements: the save with its version %.3f ms, %.2f times the "
                "save alone (%.3f ms), %.2f times the copy with fsync (%.3f ms)\n",
                largestWritable, withVersion * 1e3, withVersion / alone, alone * 1e3,
                withVersion / copy, copy * 1e3);
}

void printSummary(MedianReporter& reporter) {
    std::printf("\n%-20s %10s %10s %-16s %12s %8s %10s %8s\n", "operation", "movements", "ms",
                "baseline", "baseline ms", "ratio", "us/mov.", "growth");
    for (const Comparison& c : comparisons) {
        double perMovementAt10k = 0;
        for (const int n : c.sizes) {
            const double ours = reporter.median(runName(c.operation, n));
            const double baseline = reporter.median(runName(c.baseline, n));
            if (ours <= 0 || baseline <= 0)
                continue;
            const double perMovement = ours / n;
            if (n == 10'000)
                perMovementAt10k = perMovement;
            // The time per movement at the largest size over that at 10,000.
            char growth[16] = "";
            if (n == c.sizes.back() && perMovementAt10k > 0)
                std::snprintf(growth, sizeof growth, "%.2f", perMovement / perMovementAt10k);
            std::printf("%-20s %10d %10.3f %-16s %12.3f %8.2f %10.3f %8s\n", c.operation, n,
                        ours * 1e3, c.baseline, baseline * 1e3, ours / baseline, perMovement * 1e6,
                        growth);
        }
    }
    std::printf("\n");
    printVersionCost(reporter);
    printVersionsOnDisk();
}

} // namespace

int main(int argc, char** argv) {
    // A window is started again whenever the size changes, outside the timed loop.
    return runRegisterBenchmarks(
        argc, argv, comparisons,
        [](Registers& registers) {
            measuredRegisters = &registers;
            for (const Measured& m : measured)
                for (const int n : m.sizes)
                    addRun(registers, m.name, m.measure, n);
        },
        printSummary);
}
