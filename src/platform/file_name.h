#pragma once

#include <QString>

namespace zorb {

// Whether a name holds a character no file name of the user's has: NUL, which would cut the
// name short where the system reads it, or another control character (a line break, a tab).
// Such a name is refused wherever it comes from; nothing is opened under it.
bool hasControlCharacter(const QString& name);

} // namespace zorb
