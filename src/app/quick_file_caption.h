#pragma once

#include <QString>

namespace zorb {

// The caption of a quick-file button for a list entry: what follows the last "\" or "/"
// (the whole name when it has none), then what precedes the first "." of that.
QString quickFileCaption(const QString& name);

} // namespace zorb
