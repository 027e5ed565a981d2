#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace zorb::test {

ScriptedDialogs::~ScriptedDialogs() {
    EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected dialog(s) never came";
}

bool ScriptedDialogs::take(DialogRecord::Kind kind, const QString& text) {
    if (expected_.empty() || expected_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << (kind == DialogRecord::Question ? "question" : "box")
                      << ": " << text.toStdString();
        return false;
    }
    const bool answer = expected_.front().answerYes;
    expected_.pop_front();
    return answer;
}

bool ScriptedDialogs::askYesNo(const QString& title, const QString& text, DialogIcon icon) {
    transcript.push_back({DialogRecord::Question, title, text, icon});
    return take(DialogRecord::Question, text);
}

void ScriptedDialogs::showOk(const QString& title, const QString& text, DialogIcon icon) {
    transcript.push_back({DialogRecord::Box, title, text, icon});
    take(DialogRecord::Box, text);
}

} // namespace zorb::test
