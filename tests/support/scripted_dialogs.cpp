#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace zorb::test {

ScriptedDialogs::~ScriptedDialogs() {
    EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected dialog(s) never came";
}

namespace {

const char* kindName(DialogRecord::Kind kind) {
    switch (kind) {
    case DialogRecord::Question:
        return "question";
    case DialogRecord::Box:
        return "box";
    case DialogRecord::FileChoice:
        break;
    }
    return "file dialog";
}

} // namespace

ScriptedDialogs::Expected ScriptedDialogs::take(DialogRecord::Kind kind, const QString& text) {
    // A mismatch leaves the queue untouched, so the dialog expected there can still be met by a
    // later call. ADD_FAILURE does not stop the test: the caller goes on with "no" or an empty
    // file name.
    if (expected_.empty() || expected_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return {kind, false};
    }
    const Expected answer = expected_.front();
    expected_.pop_front();
    return answer;
}

bool ScriptedDialogs::askYesNo(const QString& title, const QString& text, DialogIcon icon) {
    transcript.push_back({DialogRecord::Question, title, text, icon});
    if (whileShown)
        whileShown();
    return take(DialogRecord::Question, text).answerYes;
}

void ScriptedDialogs::showOk(const QString& title, const QString& text, DialogIcon icon) {
    transcript.push_back({DialogRecord::Box, title, text, icon});
    if (whileShown)
        whileShown();
    take(DialogRecord::Box, text);
}

QString ScriptedDialogs::chooseFile(const QString& title, const QString& folder,
                                    const QString& filter) {
    // The record has no fields for a folder and a filter, so both go into its text, parted by a
    // space.
    transcript.push_back(
        {DialogRecord::FileChoice, title, folder + QLatin1Char(' ') + filter, DialogIcon::None});
    return take(DialogRecord::FileChoice, title).chosen;
}

QString ScriptedDialogs::chooseFileToSave(const QString& title, const QString& suggested,
                                          const QString& filters) {
    transcript.push_back({DialogRecord::FileChoice, title, suggested + QLatin1Char(' ') + filters,
                          DialogIcon::None});
    return take(DialogRecord::FileChoice, title).chosen;
}

} // namespace zorb::test
