#pragma once

#include <QString>

namespace zorb {

// Deletes a file (never a folder). 0 when it is gone, else the system's error code.
int removeFile(const QString& name);

// The red message for a file that was not deleted, naming it.
QString notRemovedText(const QString& name, int error);

} // namespace zorb
