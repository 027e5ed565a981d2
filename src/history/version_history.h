#pragma once

#include "history/version_file.h"

#include <QList>

#include <optional>

namespace zorb {

// What a version says of the history, without its content.
struct VersionStep {
    qint64 sequence = 0;
    VersionKind kind = VersionKind::Change;
    qint64 undoes = 0;
    bool operator==(const VersionStep&) const = default;
};

// What "Annulla" or "Ripeti" does: the version whose content the file gets back, and the
// change it is about (whose description and time the question names).
struct HistoryMove {
    qint64 restored = 0; // the version whose content becomes the file's
    qint64 change = 0;   // the Change version the move is about
    bool operator==(const HistoryMove&) const = default;
};

// The versions of a file, oldest first, replayed: every Change (and Redo) is done, every Undo
// takes back the newest one done, every Redo brings back the newest one taken back; a new
// Change forgets what was taken back. An Undo or Redo that does not fit (its version gone
// with the oldest ones) counts for nothing.
// "Annulla": the newest change done, the file getting back its content before it.
std::optional<HistoryMove> undoMove(const QList<VersionStep>& steps);
// "Ripeti": the newest change taken back, the file getting back the content its Undo found.
std::optional<HistoryMove> redoMove(const QList<VersionStep>& steps);

// How many versions of a file are kept, unless zorb.cfg says otherwise; and how many of the
// newest are kept whole, the others as deltas.
inline constexpr int keptVersions = 50;
inline constexpr int wholeVersions = 3;

} // namespace zorb
