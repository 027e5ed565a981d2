#pragma once

#include "cli/command_line.h"

class QTextStream;

namespace zorb {

class Clock;

// zorb --export: every movement of the bank file as a journal or a CSV, written to the file
// named, the default one or standard output; the exit code as runCommandLine's.
int runExport(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err);

} // namespace zorb
