#pragma once

#include "platform/dialogs.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace zorb::test {

struct DialogRecord {
    enum Kind { Question, Box, FileChoice } kind;
    QString title;
    QString text;
    DialogIcon icon;
};

// Dialogs answered in advance. Every question and box is recorded; one that was not
// expected, or an expected one that never came, fails the test.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    void expectQuestion(bool answerYes) {
        expected_.push_back({DialogRecord::Question, answerYes});
    }
    void expectBox() { expected_.push_back({DialogRecord::Box, false}); }
    // The file dialog, to open or to save, answered with this name (empty: the user gives up).
    void expectFileChoice(const QString& chosen) {
        expected_.push_back({DialogRecord::FileChoice, false, chosen});
    }

    bool askYesNo(const QString& title, const QString& text, DialogIcon icon) override;
    void showOk(const QString& title, const QString& text, DialogIcon icon) override;
    void beep() override { ++beeps; }
    QString chooseFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFileToSave(const QString& title, const QString& suggested,
                             const QString& filters) override;

    std::vector<DialogRecord> transcript;
    int beeps = 0;
    // What the user does while a question or box is up, before it is answered.
    std::function<void()> whileShown;

private:
    struct Expected {
        DialogRecord::Kind kind;
        bool answerYes;
        QString chosen = {};
    };
    // The answer expected next, after checking it is of this kind.
    Expected take(DialogRecord::Kind kind, const QString& text);
    std::deque<Expected> expected_;
};

} // namespace zorb::test
