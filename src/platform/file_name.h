#pragma once

#include <QString>

namespace zorb {

// Whether a name holds a character no file name of the user's has: NUL, which would cut the
// name short where the system reads it, or another control character (a line break, a tab).
// Such a name is refused wherever it comes from; nothing is opened under it.
bool hasControlCharacter(const QString& name);

// The name as a message can show it: each control character becomes "?", and a name too long
// for the message line is cut with "...".
QString printableName(const QString& name);

} // namespace zorb
