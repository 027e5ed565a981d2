#pragma once

#include "bank_files.h"

#include <QString>
#include <benchmark/benchmark.h>

// One movement, dated in the middle of the generated registers, saved into a bank file and
// removed again: the save the benchmarks time, and its undoing.

// Saves the movement in date order as the program does, its version kept first; whether the
// save succeeded.
bool saves(const QString& fileName);

// The same change as the save made it before it kept versions: under the folder's lock, the
// file read afresh, the movement filed and the file replaced, nothing kept.
bool savesWithoutVersion(const QString& fileName);

// Removes the movement, which the file holds as number (1 = the first); whether it succeeded.
bool removes(const QString& fileName, qint64 number);

// Saves the movement once, finds the number the file gave it and removes it again; 0 when a
// change failed. The movement is the only one of its kind, so its place in the file says it.
// The first time for a file, its versions are then brought to their steady state: as many as
// zorb.cfg keeps, all but the newest few deltas, the oldest removed at every change. Every
// change here keeps a version, so what is timed afterwards always meets that state.
qint64 numberWhenSaved(const QString& fileName);

// Times the save with its version into the generated file of that many movements. Every save
// meets the same file: the save is undone, untimed, by removing what it filed.
void saveWithVersion(benchmark::State& state, Registers& registers, int movements);

// The same, timing the save without a version.
void saveAlone(benchmark::State& state, Registers& registers, int movements);

// What the versions of a file take on disk: how many version files and their bytes.
struct VersionsOnDisk {
    int files = 0;
    qint64 bytes = 0;
};
VersionsOnDisk versionsOnDisk(const QString& fileName);
