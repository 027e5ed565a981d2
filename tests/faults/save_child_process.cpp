/*
 * Spawns the save child with its input and output on two pipes and drives it from the parent,
 * running free or stepped under ptrace. The constructor returns once the child has said it is
 * ready; trace, if used, has to come before start, whose byte releases the save. The methods share
 * pid_, which drops to -1 once the child is gone, and status_, whose last value finish judges. The
 * first answer read is kept and not read again.
 */
#include "faults/save_child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace zorb::test {

SaveChild::SaveChild(const QByteArray& bankPath) {
    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's ends out of the child: if it held a writing end of its own
    // input, closing input_ would never show it the end. The dup2 copies on 0 and 1 stay open
    // through the exec.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* args[] = {const_cast<char*>(ZORB_SAVE_CHILD), const_cast<char*>(bankPath.constData()),
                    nullptr};
    const int spawned = ::posix_spawn(&pid_, ZORB_SAVE_CHILD, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (spawned != 0) {
        // After a failed spawn pid_ may hold anything; -1 makes kill do nothing.
        pid_ = -1;
        ADD_FAILURE() << "posix_spawn: " << std::strerror(spawned);
        return;
    }
    QByteArray word;
    EXPECT_TRUE(readWord(word) && word == "ready\n") << "the child did not get ready";
}

SaveChild::~SaveChild() {
    kill();
    if (input_ >= 0)
        ::close(input_);
    if (output_ >= 0)
        ::close(output_);
}

bool SaveChild::trace() {
    if (::ptrace(PTRACE_SEIZE, pid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return false;
    // It waits for the byte that starts the save; the interrupt stops it there.
    int status = 0;
    return ::ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) == 0 &&
           ::waitpid(pid_, &status, __WALL) == pid_ && WIFSTOPPED(status);
}

void SaveChild::start() {
    EXPECT_EQ(::write(input_, "g", 1), 1);
}

bool SaveChild::nextCall() {
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) != 0)
            return false;
        if (::waitpid(pid_, &status_, __WALL) != pid_ || !WIFSTOPPED(status_)) {
            pid_ = -1;
            return false;
        }
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 in system-call stops, which tells them from a real
        // SIGTRAP.
        if (WSTOPSIG(status_) == (SIGTRAP | 0x80))
            return true;
        // A ptrace event stop passes nothing on; a signal stop hands the signal over.
        signal = status_ >> 16 != 0 ? 0 : WSTOPSIG(status_);
    }
}

bool SaveChild::answered() {
    pollfd p{output_, POLLIN, 0};
    if (answer_.isEmpty() && ::poll(&p, 1, 0) == 1)
        readWord(answer_);
    return !answer_.isEmpty();
}

bool SaveChild::waitForAnswer() {
    if (answer_.isEmpty())
        readWord(answer_);
    return saved();
}

void SaveChild::kill() {
    if (pid_ <= 0)
        return; // never kill(-1): that would reach every process of the user
    ::kill(pid_, SIGKILL);
    reap();
}

bool SaveChild::finish() {
    ::close(std::exchange(input_, -1));
    reap();
    return saved() && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

// A word of the child ends in a line feed and comes in one write.
bool SaveChild::readWord(QByteArray& word) {
    char got[16];
    ssize_t n = 0;
    do
        n = ::read(output_, got, sizeof got);
    while (n < 0 && errno == EINTR);
    // An ended or failed read still gives a non-empty word, so it counts as an answer that saved()
    // finds false, and no one reads again.
    word = n > 0 ? QByteArray(got, n) : QByteArray("(ended)\n");
    return n > 0;
}

void SaveChild::reap() {
    while (pid_ > 0) {
        const pid_t waited = ::waitpid(pid_, &status_, __WALL);
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited < 0) {
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            break;
        }
        // waitpid also reports the stops of a traced child; the loop goes past them to its end.
        if (WIFEXITED(status_) || WIFSIGNALED(status_))
            break;
    }
    pid_ = -1;
}

} // namespace zorb::test
