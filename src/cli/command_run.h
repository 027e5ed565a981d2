#pragma once

#include "cli/command_line.h"

class QTextStream;

namespace zorb {

class Clock;

// The exit codes of the command line.
inline constexpr int exitDone = 0;      // done
inline constexpr int exitFailed = 1;    // nothing written because of an error, said on err
inline constexpr int exitWrongLine = 2; // a wrong command line

// Carries out a command line other than the window's, in the current directory, without a
// display; answers one of the exit codes above.
int runCommandLine(const CommandLine& line, Clock& clock, QTextStream& out, QTextStream& err);

} // namespace zorb
