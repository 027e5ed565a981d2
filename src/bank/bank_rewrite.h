#pragma once

#include "platform/safe_replace.h"

#include <QByteArrayView>
#include <QString>

namespace zorb {

// The one way a bank file changes: the header, with its count set to the records the new
// file holds, then the movement records, replacing the file whole or not at all. The caller
// gives whole 45-byte records and keeps the count within the header's five columns.
ReplaceResult rewriteBankFile(const QString& name, QByteArrayView header, QByteArrayView movements);

} // namespace zorb
