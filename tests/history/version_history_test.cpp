#include "history/version_history.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

VersionStep change(qint64 sequence) {
    return {sequence, VersionKind::Change, 0};
}
VersionStep undo(qint64 sequence, qint64 change) {
    return {sequence, VersionKind::Undo, change};
}
VersionStep redo(qint64 sequence, qint64 undo) {
    return {sequence, VersionKind::Redo, undo};
}

std::string describe(const QList<VersionStep>& steps) {
    std::string text;
    for (const VersionStep& s : steps) {
        text += s.kind == VersionKind::Change ? "C" : s.kind == VersionKind::Undo ? "U" : "R";
        text += std::to_string(s.sequence);
        if (s.undoes != 0)
            text += ">" + std::to_string(s.undoes);
        text += " ";
    }
    return text;
}

TEST(VersionHistory, UndoAndRedoFollowTheStepsReplayed) {
    using Move = std::optional<HistoryMove>;
    const Move none;
    struct Case {
        QList<VersionStep> steps;
        Move undo, redo;
    };
    const Case cases[] = {
        {{}, none, none},
        {{change(1)}, HistoryMove{1, 1}, none},
        // One change undone: brought back with the content its Undo found.
        {{change(1), undo(2, 1)}, none, HistoryMove{2, 1}},
        // Three changes undone newest first, then redone oldest first.
        {{change(1), change(2), change(3)}, HistoryMove{3, 3}, none},
        {{change(1), change(2), change(3), undo(4, 3)}, HistoryMove{2, 2}, HistoryMove{4, 3}},
        {{change(1), change(2), change(3), undo(4, 3), undo(5, 2), undo(6, 1)},
         none,
         HistoryMove{6, 1}},
        {{change(1), change(2), change(3), undo(4, 3), undo(5, 2), undo(6, 1), redo(7, 6)},
         HistoryMove{1, 1},
         HistoryMove{5, 2}},
        {{change(1), change(2), change(3), undo(4, 3), undo(5, 2), undo(6, 1), redo(7, 6),
          redo(8, 5)},
         HistoryMove{2, 2},
         HistoryMove{4, 3}},
        {{change(1), change(2), change(3), undo(4, 3), undo(5, 2), undo(6, 1), redo(7, 6),
          redo(8, 5), redo(9, 4)},
         HistoryMove{3, 3},
         none},
        // A new change after an Undo forgets what was taken back.
        {{change(1), change(2), undo(3, 2), change(4)}, HistoryMove{4, 4}, none},
        {{change(1), change(2), undo(3, 2), undo(4, 1), change(5)}, HistoryMove{5, 5}, none},
        {{change(1), change(2), undo(3, 2), change(4), undo(5, 4)},
         HistoryMove{1, 1},
         HistoryMove{5, 4}},
        // An Undo after a Redo takes the change back again, and can be redone again.
        {{change(1), undo(2, 1), redo(3, 2), undo(4, 1)}, none, HistoryMove{4, 1}},
        {{change(1), undo(2, 1), redo(3, 2), undo(4, 1), redo(5, 4)}, HistoryMove{1, 1}, none},
        // A Redo is no new change: what else was taken back stays.
        {{change(1), change(2), undo(3, 2), undo(4, 1), redo(5, 4)},
         HistoryMove{1, 1},
         HistoryMove{3, 2}},
        // Steps that name what is not the newest count for nothing.
        {{change(1), change(2), undo(3, 1)}, HistoryMove{2, 2}, none},
        {{change(1), change(2), undo(3, 2), undo(4, 1), redo(5, 3)}, none, HistoryMove{4, 1}},
        {{change(1), redo(2, 1)}, HistoryMove{1, 1}, none},
        // The oldest versions gone: steps naming them count for nothing.
        {{undo(3, 2), undo(4, 1)}, none, none},
        {{change(2), undo(3, 2), undo(4, 1)}, none, HistoryMove{3, 2}},
        {{redo(5, 4)}, none, none},
        {{change(3), redo(5, 4)}, HistoryMove{3, 3}, none},
        {{undo(4, 3), redo(5, 4), change(6)}, HistoryMove{6, 6}, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(undoMove(c.steps), c.undo) << describe(c.steps);
        EXPECT_EQ(redoMove(c.steps), c.redo) << describe(c.steps);
    }
}

} // namespace
} // namespace zorb::test
