#pragma once

#include "bank/bank_changes.h"

#include <QByteArrayView>
#include <QString>

namespace zorb {

// The two changes of a bank file. Each reads the file afresh, so that a change made
// meanwhile is kept, and replaces it whole or not at all; nothing lets events run in between.
// The answer is empty when the file was rewritten, otherwise the red message saying why not,
// and the file is as it was.

// Files the 45-byte movement record in date order.
QString insertMovement(const QString& fileName, QByteArrayView record);

// Removes movement number (1 is the record after the header), if it is still the one shown.
QString removeMovement(const QString& fileName, qint64 number, const ShownMovement& shown);

} // namespace zorb
