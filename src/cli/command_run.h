#pragma once

#include "cli/command_line.h"

class QTextStream;

namespace zorb {

class Clock;

// Carries out a command line other than the window's, in the current directory, without a
// display; the exit code: 0 done, 1 nothing written because of an error (said on err), 2 a
// wrong command line.
int runCommandLine(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err);

} // namespace zorb
