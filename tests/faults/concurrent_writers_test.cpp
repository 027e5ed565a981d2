// Several writer processes (writer_child.cpp) change three files of one folder at once: two
// bank files and a notebook. The folder's lock must keep every change whole and every change
// reported as saved in its file exactly once, also when some of the writers are killed.
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "platform/clock.h"
#include "text/notebook_changes.h"

#include "support/temp_dir.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace zorb::test {
namespace {

using std::chrono::steady_clock;

constexpr int writesEach = 200;
const QString bankA = QStringLiteral("conto_a");
const QString bankB = QStringLiteral("conto_b");
const QString notebook = QStringLiteral("appunti.txt");

// The child's date for its n-th movement (writer_child.cpp).
QString dateOf(int n) {
    return QStringLiteral("%1/%2/26")
        .arg(1 + n * 7 % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + n / 28 % 12, 2, 10, QLatin1Char('0'));
}

QByteArray idOf(const QByteArray& tag, int n) {
    return tag + ' ' + QByteArray::number(n).rightJustified(4, '0');
}

// "TAG nnnn" split; no tag for anything else.
std::pair<QByteArray, int> parseId(const QByteArray& id) {
    const qsizetype space = id.indexOf(' ');
    bool number = false;
    const int n = space > 0 && id.size() - space == 5 ? id.mid(space + 1).toInt(&number) : 0;
    return number && n > 0 ? std::pair(id.left(space), n) : std::pair(QByteArray(), 0);
}

// One writer process and what it said. Its input is a socket, so that the start byte sent to
// a writer that died meanwhile gives an error, not a SIGPIPE of the test.
struct Writer {
    QByteArray mode; // "bank" or "notebook"
    QString file;
    QByteArray tag;
    int line = 0; // the notebook line it owns

    // A planned kill: after this many reports, and this much later.
    std::optional<int> killAfter;
    std::chrono::microseconds killDelay{0};
    std::optional<steady_clock::time_point> killAt;

    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int status = 0;
    bool reaped = false;
    bool ready = false;
    QByteArray unended;      // output not yet ended by a line feed
    std::vector<bool> saved; // the answer for write n at n - 1

    bool killed() const { return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool exitedWell() const { return reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    // The write a kill may have cut short: the one after the last report.
    int inFlight() const {
        return killed() && int(saved.size()) < writesEach ? int(saved.size()) + 1 : 0;
    }
    int okCount() const { return int(std::count(saved.begin(), saved.end(), true)); }
    int failCount() const { return int(saved.size()) - okCount(); }
    // What write n was said to have done: true saved, false failed, nothing when unsaid.
    std::optional<bool> answer(int n) const {
        return n >= 1 && n <= int(saved.size()) ? std::optional(saved[n - 1]) : std::nullopt;
    }
    // The text its own notebook line must now hold: its last saved replacement, or the one in
    // flight; the first when it saved none.
    QByteArrayList ownLineChoices() const {
        QByteArrayList choices;
        for (int n = int(saved.size()); n >= 1 && choices.isEmpty(); --n)
            if (n % 2 == 0 && saved[n - 1])
                choices.append(idOf(tag, n));
        if (choices.isEmpty())
            choices.append(tag + " START");
        if (inFlight() % 2 == 0 && inFlight() != 0)
            choices.append(idOf(tag, inFlight()));
        return choices;
    }
};

class Writers {
public:
    explicit Writers(std::vector<Writer> writers) : writers_(std::move(writers)) {}
    ~Writers() {
        for (Writer& w : writers_) {
            if (!w.reaped && w.pid > 0)
                ::kill(w.pid, SIGKILL);
            reap(w);
            closeAll(w);
        }
    }
    Writers(const Writers&) = delete;
    Writers& operator=(const Writers&) = delete;

    std::vector<Writer>& all() { return writers_; }
    const std::vector<Writer>& all() const { return writers_; }

    // Spawns every writer and waits until each has said it is ready.
    bool spawn(const QString& folder) {
        for (Writer& w : writers_)
            if (!spawnOne(w, folder))
                return false;
        pump([this] {
            return std::all_of(writers_.begin(), writers_.end(),
                               [](const Writer& w) { return w.ready || w.output < 0; });
        });
        return std::all_of(writers_.begin(), writers_.end(),
                           [](const Writer& w) { return w.ready; });
    }

    // Starts them all, then reads their reports until every one has ended, killing those
    // with a planned kill on the way.
    void run() {
        for (Writer& w : writers_) {
            EXPECT_EQ(::send(w.input, "g", 1, MSG_NOSIGNAL), 1) << w.tag.constData();
            ::close(std::exchange(w.input, -1));
            if (w.killAfter == 0) {
                w.killAt = steady_clock::now() + w.killDelay;
                w.killAfter.reset();
            }
        }
        pump([this] {
            return std::all_of(writers_.begin(), writers_.end(),
                               [](const Writer& w) { return w.output < 0; });
        });
        for (Writer& w : writers_)
            reap(w);
    }

private:
    bool spawnOne(Writer& w, const QString& folder) {
        int in[2];
        int out[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 ||
            ::pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "socketpair/pipe: " << std::strerror(errno);
            return false;
        }
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(w.file));
        const QByteArray count = QByteArray::number(writesEach);
        const QByteArray line = QByteArray::number(w.line);
        std::vector<char*> args{const_cast<char*>(ZORB_WRITER_CHILD), w.mode.data(),
                                const_cast<char*>(path.constData()), w.tag.data(),
                                const_cast<char*>(count.constData())};
        if (w.mode == "notebook")
            args.push_back(const_cast<char*>(line.constData()));
        args.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        pid_t pid = -1;
        const int spawned =
            ::posix_spawn(&pid, ZORB_WRITER_CHILD, &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[1]);
        ::close(out[1]);
        w.input = in[0];
        w.output = out[0];
        if (spawned != 0) {
            ADD_FAILURE() << "posix_spawn: " << std::strerror(spawned);
            closeAll(w);
            return false;
        }
        w.pid = pid;
        return true;
    }

    // Reads every writer's output as it comes, until done() holds or no output is left open.
    template <typename Done> void pump(Done done) {
        while (!done()) {
            std::vector<pollfd> polled;
            std::vector<Writer*> polledWriters;
            std::optional<steady_clock::time_point> nextKill;
            for (Writer& w : writers_) {
                if (w.output < 0)
                    continue;
                polled.push_back({w.output, POLLIN, 0});
                polledWriters.push_back(&w);
                if (w.killAt && (!nextKill || *w.killAt < *nextKill))
                    nextKill = w.killAt;
            }
            if (polled.empty())
                return;
            timespec wait{};
            if (nextKill) {
                const auto left =
                    std::max(steady_clock::duration::zero(), *nextKill - steady_clock::now());
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left);
                wait.tv_sec = std::time_t(ns.count() / 1'000'000'000);
                wait.tv_nsec = long(ns.count() % 1'000'000'000);
            }
            const int got =
                ::ppoll(polled.data(), polled.size(), nextKill ? &wait : nullptr, nullptr);
            if (got < 0 && errno != EINTR) {
                ADD_FAILURE() << "ppoll: " << std::strerror(errno);
                return;
            }
            for (size_t i = 0; got > 0 && i < polled.size(); ++i)
                if (polled[i].revents != 0)
                    readFrom(*polledWriters[i]);
            killDue();
        }
    }

    void readFrom(Writer& w) {
        char bytes[4096];
        ssize_t n = 0;
        do
            n = ::read(w.output, bytes, sizeof bytes);
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            EXPECT_TRUE(w.unended.isEmpty())
                << w.tag.constData() << " ended with an unfinished line: " << w.unended.constData();
            ::close(std::exchange(w.output, -1));
            w.killAt.reset(); // it ended; its pid is not to be signalled again
            return;
        }
        w.unended.append(bytes, n);
        for (qsizetype end = w.unended.indexOf('\n'); end >= 0; end = w.unended.indexOf('\n')) {
            takeLine(w, w.unended.left(end));
            w.unended.remove(0, end + 1);
        }
    }

    void takeLine(Writer& w, const QByteArray& line) {
        if (!w.ready) {
            EXPECT_EQ(line, "ready") << w.tag.constData();
            w.ready = true;
            return;
        }
        const QByteArray expected = idOf(w.tag, int(w.saved.size()) + 1);
        if (line == "ok " + expected || line == "fail " + expected)
            w.saved.push_back(line.startsWith("ok "));
        else
            ADD_FAILURE() << w.tag.constData() << " said \"" << line.constData()
                          << "\", not the answer for " << expected.constData();
        if (w.killAfter && int(w.saved.size()) >= *w.killAfter && !w.killAt) {
            w.killAt = steady_clock::now() + w.killDelay;
            w.killAfter.reset();
        }
    }

    void killDue() {
        const auto now = steady_clock::now();
        for (Writer& w : writers_)
            if (w.killAt && *w.killAt <= now) {
                // Not reaped yet (its output is still open), so the pid is still this child's.
                if (w.pid > 0)
                    ::kill(w.pid, SIGKILL);
                w.killAt.reset();
            }
    }

    static void reap(Writer& w) {
        while (w.pid > 0 && !w.reaped) {
            const pid_t waited = ::waitpid(w.pid, &w.status, 0);
            if (waited < 0 && errno == EINTR)
                continue;
            if (waited < 0) {
                ADD_FAILURE() << "waitpid: " << std::strerror(errno);
                w.pid = -1;
                return;
            }
            w.reaped = WIFEXITED(w.status) || WIFSIGNALED(w.status);
        }
        w.pid = -1;
    }

    static void closeAll(Writer& w) {
        if (w.input >= 0)
            ::close(std::exchange(w.input, -1));
        if (w.output >= 0)
            ::close(std::exchange(w.output, -1));
    }

    std::vector<Writer> writers_;
};

// 4 writers on bank file A, 2 on bank file B, 2 on the notebook, each owning one of its
// first two lines.
std::vector<Writer> theMix() {
    std::vector<Writer> mix;
    const auto add = [&mix](const char* mode, const QString& file, const char* tag, int line) {
        Writer& w = mix.emplace_back();
        w.mode = mode;
        w.file = file;
        w.tag = tag;
        w.line = line;
    };
    for (const char* tag : {"A1", "A2", "A3", "A4"})
        add("bank", bankA, tag, 0);
    for (const char* tag : {"B1", "B2"})
        add("bank", bankB, tag, 0);
    add("notebook", notebook, "N1", 1);
    add("notebook", notebook, "N2", 2);
    return mix;
}

QByteArray startingNotebook() {
    return "N1 START\r\nN2 START\r\n";
}

class ConcurrentWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write(bankA, newBankHeader());
        dir.write(bankB, newBankHeader());
        dir.write(notebook, startingNotebook());
    }

    QString pathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

    const Writer* writerTagged(const QByteArray& tag) const {
        for (const Writer& w : writers->all())
            if (w.tag == tag)
                return &w;
        return nullptr;
    }

    // The ids found in a file against what the writers said: each "ok" once, no "fail",
    // nothing of another file's writers, and of what none said, only a killed writer's write
    // in flight, once at most. appendsOnly: the notebook's appended lines, where only a
    // writer's odd writes belong.
    void checkIds(const QString& file, const QByteArrayList& found, bool appendsOnly) {
        const std::string name = file.toStdString();
        QHash<QByteArray, int> times;
        for (const QByteArray& id : found)
            ++times[id];
        for (const QByteArray& id : found) {
            const auto [tag, n] = parseId(id);
            const Writer* w = writerTagged(tag);
            if (w == nullptr || w->file != file || (appendsOnly && n % 2 == 0)) {
                ADD_FAILURE() << name << " holds \"" << id.constData()
                              << "\", no write of this file";
                continue;
            }
            const std::optional<bool> answer = w->answer(n);
            if (answer == false)
                ADD_FAILURE() << name << " holds " << id.constData() << ", reported failed";
            else if (!answer && n != w->inFlight())
                ADD_FAILURE() << name << " holds " << id.constData() << ", never reported";
            else if (!answer)
                ++keptInFlight;
            EXPECT_EQ(times[id], 1) << name << " holds " << id.constData() << " more than once";
        }
        for (const Writer& w : writers->all()) {
            for (int n = 1; w.file == file && n <= int(w.saved.size()); ++n) {
                if (w.saved[n - 1] && (!appendsOnly || n % 2 == 1)) {
                    EXPECT_TRUE(times.contains(idOf(w.tag, n)))
                        << name << " lost " << idOf(w.tag, n).constData() << ", reported saved";
                }
            }
        }
    }

    // A whole register by the program's own rules, its movements in date order, each the one
    // its writer built, then checkIds on their causali.
    void checkBank(const QString& file) {
        const std::string name = file.toStdString();
        const QByteArray bytes = fileBytes(pathOf(file));
        ASSERT_TRUE(isBankFile(bytes)) << name;
        ASSERT_EQ(bytes.size() % recordLength, 0) << name << ": " << bytes.size() << " bytes";
        const qint64 count = recordCount(bytes.size());
        EXPECT_EQ(recordAt(bytes, 1).toByteArray(), headerWithCount(newBankHeader(), count))
            << name << ": the header does not count its " << count << " records";

        QByteArrayList ids;
        QHash<QByteArray, int> lastOfTagAndDay;
        for (qint64 r = 2; r <= count; ++r) {
            const QByteArrayView record = recordAt(bytes, r);
            const QByteArray key = record.first(dateKeyLength).toByteArray();
            const QByteArray id =
                record.sliced(dateKeyLength, causaleLength).trimmed().toByteArray();
            const QByteArray amount =
                record.sliced(dateKeyLength + causaleLength, amountLength).trimmed().toByteArray();
            const auto [tag, n] = parseId(id);
            const bool built = n > 0 && record.back() == '\n' && amount == QByteArray::number(n) &&
                               key == dateKeyOf(dateOf(n));
            EXPECT_TRUE(built) << name << " record " << r
                               << " is mixed up: " << record.toByteArray().constData();
            if (r > 2) {
                EXPECT_FALSE(keyBefore(key, recordAt(bytes, r - 1).first(dateKeyLength)))
                    << name << " record " << r << " is out of date order";
            }
            // A writer's saves of one day stay in the order it made them.
            int& last = lastOfTagAndDay[tag + key];
            EXPECT_LT(last, n) << name << " record " << r << " is before an earlier save";
            last = n;
            ids.append(id);
        }
        checkIds(file, ids, false);
    }

    // A whole notebook of CR LF lines: the writers' own lines first, then the appended ones.
    void checkNotebook() {
        const QByteArray bytes = fileBytes(pathOf(notebook));
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "the notebook's last line is not ended";
        QByteArrayList lines = bytes.chopped(2).split('\n');
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith('\r') || &line == &lines.back())
                << "a notebook line ends in a lone LF: " << line.constData();
            if (&line != &lines.back())
                line.chop(1);
            EXPECT_FALSE(line.contains('\r')) << "a lone CR in the notebook: " << line.constData();
        }
        ASSERT_GE(lines.size(), 2);
        for (const Writer& w : writers->all()) {
            if (w.file != notebook)
                continue;
            const QByteArrayList choices = w.ownLineChoices();
            const QByteArray own = lines[w.line - 1];
            EXPECT_TRUE(choices.contains(own))
                << "line " << w.line << " holds \"" << own.constData() << "\", not \""
                << choices.join("\" or \"").constData() << "\"";
            keptInFlight += own != choices.front();
        }
        checkIds(notebook, lines.mid(2), true);
    }

    void checkAll() {
        checkBank(bankA);
        checkBank(bankB);
        checkNotebook();
    }

    // The counts of a group of writers, for the log and the test's properties.
    void report(const std::string& label) {
        std::string summary = label + ":";
        for (const QString& file : {bankA, bankB, notebook}) {
            int ok = 0;
            int failed = 0;
            int kills = 0;
            for (const Writer& w : writers->all())
                if (w.file == file) {
                    ok += w.okCount();
                    failed += w.failCount();
                    kills += w.killed();
                }
            const std::string name = file.toStdString();
            summary += " " + name + " ok " + std::to_string(ok) + " fail " +
                       std::to_string(failed) + " killed " + std::to_string(kills) + ";";
            RecordProperty(name + "_ok", ok);
            RecordProperty(name + "_fail", failed);
            RecordProperty(name + "_killed", kills);
        }
        summary += " in flight and kept " + std::to_string(keptInFlight);
        RecordProperty("kept_in_flight", keptInFlight);
        std::cout << summary << std::endl;
    }

    TempDir dir;
    std::optional<Writers> writers;
    int keptInFlight = 0;
};

// All eight writers run to the end at once.
TEST_F(ConcurrentWritersTest, EverySavedWriteIsInItsFileOnce) {
    writers.emplace(theMix());
    ASSERT_TRUE(writers->spawn(dir.path()));
    writers->run();
    for (const Writer& w : writers->all()) {
        EXPECT_TRUE(w.exitedWell()) << w.tag.constData() << " ended with status " << w.status;
        EXPECT_EQ(int(w.saved.size()), writesEach) << w.tag.constData();
    }
    checkAll();
    EXPECT_EQ(keptInFlight, 0);
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
    report("all to the end");
}

// Half the writers of each file are killed at a random report, a random moment after it.
TEST_F(ConcurrentWritersTest, KilledWritersLeaveWholeFilesAndTheNextWriteGoesThrough) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<Writer> mix = theMix();
    for (const QString& file : {bankA, bankB, notebook}) {
        std::vector<Writer*> ofFile;
        for (Writer& w : mix)
            if (w.file == file)
                ofFile.push_back(&w);
        std::shuffle(ofFile.begin(), ofFile.end(), random);
        for (size_t i = 0; i < ofFile.size() / 2; ++i) {
            ofFile[i]->killAfter = std::uniform_int_distribution(0, writesEach - 1)(random);
            ofFile[i]->killDelay =
                std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random));
        }
    }
    writers.emplace(std::move(mix));
    ASSERT_TRUE(writers->spawn(dir.path()));
    writers->run();
    int killed = 0;
    for (const Writer& w : writers->all()) {
        EXPECT_TRUE(w.killed() || w.exitedWell())
            << w.tag.constData() << " ended with status " << w.status;
        EXPECT_TRUE(w.killed() || int(w.saved.size()) == writesEach) << w.tag.constData();
        killed += w.killed();
    }
    checkAll();
    EXPECT_LE(keptInFlight, killed);
    const int leftBehind = int(temporaryFilesIn(dir.path()).size());
    RecordProperty("temporary_files_after_kills", leftBehind);
    report("killed " + std::to_string(killed) + ", temporary files left " +
           std::to_string(leftBehind));

    // One more write of each file, as the program makes it: it goes through and clears what
    // the killed writes left.
    SystemClock clock;
    const QByteArray extra = movementRecord(dateKeyOf(QStringLiteral("31/12/26")),
                                            QStringLiteral("DOPO"), QStringLiteral("1"));
    for (const QString& file : {bankA, bankB}) {
        const QByteArray before = fileBytes(pathOf(file));
        EXPECT_EQ(insertMovement(clock, pathOf(file), extra).failure, QString());
        const QByteArray after = fileBytes(pathOf(file));
        EXPECT_EQ(after, headerWithCount(before, recordCount(before.size()) + 1) +
                             before.sliced(recordLength) + extra)
            << file.toStdString();
    }
    EXPECT_EQ(replaceNotebookLine(clock, pathOf(notebook), QStringLiteral("1"),
                                  QStringLiteral("N1 DOPO")),
              QString());
    EXPECT_TRUE(fileBytes(pathOf(notebook)).startsWith("N1 DOPO\r\n"));
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
}

} // namespace
} // namespace zorb::test
