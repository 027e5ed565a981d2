#pragma once

#include <QString>

namespace zorb {

// What a failed file operation's system error code means to the user, as the end of a
// message (", disco pieno"); empty for a code with nothing clearer to say than the failure.
QString errorReason(int error);

} // namespace zorb
