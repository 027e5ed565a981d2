#pragma once

#include "bank/bank_changes.h"
#include "platform/safe_replace.h"

#include <QByteArrayView>
#include <QString>

namespace zorb {

class Clock;

// The two changes of a bank file. Each takes the folder's lock, reads the file afresh, so that
// a change made meanwhile is kept, and replaces it whole or not at all; nothing lets events run
// in between but the wait for another program's lock. The failure is empty when the file was
// rewritten, otherwise the red message saying why not, and the file is as it was unless the
// outcome says it changed.

// Files the 45-byte movement record in date order. A missing file is made, with its header,
// only when asked: a file that vanished since it was read is not made again from nothing.
WriteOutcome insertMovement(Clock& clock, const QString& fileName, QByteArrayView record,
                            bool makeMissing = false);

// Removes movement number (1 is the record after the header), if it is still the one shown.
WriteOutcome removeMovement(Clock& clock, const QString& fileName, qint64 number,
                            const ShownMovement& shown);

} // namespace zorb
