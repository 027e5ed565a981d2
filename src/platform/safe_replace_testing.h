#pragma once

#include "platform/safe_replace.h"

#include <QString>

namespace zorb {

// Test seam, for tests only: from now on every replaceFile fails at the given step as if that
// step's system call had returned EIO, and cleans up as it does for a real failure; with a file
// name, only the replaces of files of that name ("*.zv": of names ending so). Step::None turns
// it off.
void setReplaceFaultForTesting(ReplaceResult::Step step, const QString& onlyFileName = {});

} // namespace zorb
