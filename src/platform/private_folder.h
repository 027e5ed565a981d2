#pragma once

#include <QString>

namespace zorb {

// Makes a folder of the program's own beside the user's files (only the user may read it)
// when it is missing. Answers 0 when `folder` is now a real folder, not a link to one, that
// can be written into; else the error number.
int makePrivateFolder(const QString& folder);

} // namespace zorb
