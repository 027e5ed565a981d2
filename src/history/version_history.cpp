#include "history/version_history.h"

namespace zorb {
namespace {

// The history replayed: the Changes done, newest last, and the Undos that took back the
// ones taken back, newest last.
struct Stacks {
    QList<qint64> done;
    QList<VersionStep> takenBack;
};

Stacks replayed(const QList<VersionStep>& steps) {
    Stacks stacks;
    for (const VersionStep& step : steps) {
        switch (step.kind) {
        case VersionKind::Change:
            stacks.done.append(step.sequence);
            stacks.takenBack.clear();
            break;
        case VersionKind::Undo:
            if (!stacks.done.isEmpty() && stacks.done.last() == step.undoes) {
                stacks.done.removeLast();
                stacks.takenBack.append(step);
            }
            break;
        case VersionKind::Redo:
            // Not a new change: what else was taken back can still be brought back.
            if (!stacks.takenBack.isEmpty() && stacks.takenBack.last().sequence == step.undoes) {
                stacks.done.append(stacks.takenBack.last().undoes);
                stacks.takenBack.removeLast();
            }
            break;
        }
    }
    return stacks;
}

} // namespace

std::optional<HistoryMove> undoMove(const QList<VersionStep>& steps) {
    const Stacks stacks = replayed(steps);
    if (stacks.done.isEmpty())
        return std::nullopt;
    return HistoryMove{stacks.done.last(), stacks.done.last()};
}

std::optional<HistoryMove> redoMove(const QList<VersionStep>& steps) {
    const Stacks stacks = replayed(steps);
    if (stacks.takenBack.isEmpty())
        return std::nullopt;
    return HistoryMove{stacks.takenBack.last().sequence, stacks.takenBack.last().undoes};
}

} // namespace zorb
