#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace zorb {

// A compact difference that turns one content into another, line by line (a line ends after
// its '\n'; the last may have none). Any bytes are contents: CR LF, NUL and no line end at all
// are kept exactly. A change of a few lines in a file of a hundred thousand costs about those
// lines; two contents with nothing in common cost about the second one's bytes. Finding it
// takes time in proportion to the lines and to the lines changed, never their product.
QByteArray deltaOf(QByteArrayView from, QByteArrayView to);

// The content the delta makes of `from`; nothing when the delta is damaged or was made from
// another content (each delta knows the length and a 64-bit check of the content it starts
// from and of the one it ends at).
std::optional<QByteArray> appliedDelta(QByteArrayView from, QByteArrayView delta);

} // namespace zorb
