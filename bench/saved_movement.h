#pragma once

#include "bank_files.h"

#include <QString>
#include <benchmark/benchmark.h>

// One movement, dated in the middle of the generated registers, saved into a bank file and
// removed again: the save the benchmarks time, and its undoing.

// Saves the movement in date order; whether the save succeeded.
bool saves(const QString& fileName);

// Removes the movement, which the file holds as number (1 = the first); whether it succeeded.
bool removes(const QString& fileName, qint64 number);

// Saves the movement once, finds the number the file gave it and removes it again; 0 when a
// change failed. The movement is the only one of its kind, so its place in the file says it.
qint64 numberWhenSaved(const QString& fileName);

// Times the save into the generated file of that many movements. Every save meets the same
// file: the save is undone, untimed, by removing what it filed.
void saveInDateOrder(benchmark::State& state, Registers& registers, int movements);
