#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace zorb::test {

// The save child (save_child.cpp) on a bank file, spawned and ready to save; a test starts the
// save and kills it at a moment it chooses. A child still running at destruction is killed.
class SaveChild {
public:
    explicit SaveChild(const QByteArray& bankPath);
    ~SaveChild();
    SaveChild(const SaveChild&) = delete;
    SaveChild& operator=(const SaveChild&) = delete;

    // Stops the child under ptrace before it saves, so that nextCall steps it; false when the
    // system refuses to trace it.
    bool trace();
    void start(); // the save begins (a traced child waits for nextCall)
    // Runs a traced child on to its next system-call stop, at the entry or the exit of a call;
    // false when it ended instead.
    bool nextCall();
    // Whether it has said "done" or "fail", without waiting; saved() then tells which.
    bool answered();
    bool waitForAnswer(); // true when it said "done"
    bool saved() const { return answer_ == "done\n"; }
    void kill();
    bool finish(); // lets it end; true when it exited having saved

private:
    bool readWord(QByteArray& word);
    void reap();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int status_ = 0;
    QByteArray answer_;
};

} // namespace zorb::test
