/*
 * Makes writes of the register and of its export fail in several ways and checks that the files
 * keep their old bytes. The fixture holds the contents that must survive and a list of writers,
 * which are commands of the window driven as a user would. The fixture's tests run them under an
 * injected fault, a size limit, a read-only folder, or a register changed after it was read. A
 * separate test kills a child process during a save and accepts the old file or the new one.
 */
#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "platform/safe_replace_testing.h"
#include "platform/text_box.h"

#include "support/file_size_limit.h"

#include <QFile>
#include <QPushButton>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program; the child is spawned with the same environment.
extern char** environ;

namespace zorb::test {
namespace {

using Step = ReplaceResult::Step;

const QByteArray oldExport = "esportazione precedente\r\n";

class BankWriteFaultsTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        readMovements(dailyMovements(5, QDate(2026, 12, 1)));
        dir.write(QStringLiteral("zorbx.xls"), oldExport);
        bankBefore = fileBytes(QStringLiteral("conto"));
        // Messages left by the setup would spoil the exact comparison of the red ones.
        messages.clear();
        redMessages.clear();
    }
    // The fault is kept outside the fixture object, so it would outlive a test that stopped early
    // and break the writes of the next.
    void TearDown() override { setReplaceFaultForTesting(Step::None); }

    struct Writer {
        const char* name;
        QString target;
        std::function<void()> run;
    };
    // The lambdas hold this, so they are valid only while the fixture lives. Each sets its own
    // input again, since the same command runs many times in one test.
    std::vector<Writer> writers() {
        return {
            {"save", QStringLiteral("conto"),
             [this] {
                 window->Text3->setText(QStringLiteral("22/12/26"));
                 window->Text4->setText(QStringLiteral("spesa"));
                 window->Text5->setText(QStringLiteral("-100"));
                 dialogs.expectQuestion(true);
                 window->Command22->click();
             }},
            {"delete", QStringLiteral("conto"),
             [this] {
                 clickCell(rowOfMovement(2), 0);
                 dialogs.expectQuestion(true);
                 window->Command23->click();
             }},
            {"export", QStringLiteral("zorbx.xls"),
             [this] {
                 // With a date in Text3 a read also writes zorbx.xls.
                 window->Text3->setText(QStringLiteral("01/12/26"));
                 clickRead();
             }},
        };
    }
    // Both files are compared whichever one the command aims at, and the red messages must be this
    // one failure and no more. The lists are emptied at the end so that the next run in a loop is
    // judged alone.
    void expectNothingChanged(const QString& failure) {
        EXPECT_EQ(fileBytes(QStringLiteral("conto")), bankBefore);
        EXPECT_EQ(fileBytes(QStringLiteral("zorbx.xls")), oldExport);
        EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.tmp")));
        EXPECT_EQ(redMessages, QStringList{failure});
        EXPECT_FALSE(messages.contains(QStringLiteral("Comando eseguito !")));
        messages.clear();
        redMessages.clear();
    }

    QByteArray bankBefore;
};

TEST_F(BankWriteFaultsTest, AStepThatFailsLeavesTheFilesAsTheyWereAndSaysSoInRed) {
    const Step steps[] = {Step::Target,      Step::CreateTemp, Step::Write,
                          Step::Permissions, Step::Flush,      Step::Rename};
    for (const Writer& writer : writers()) {
        for (const Step step : steps) {
            SCOPED_TRACE(::testing::Message() << writer.name << " failing at " << int(step));
            setReplaceFaultForTesting(step);
            writer.run();
            setReplaceFaultForTesting(Step::None);
            // The injected fault must surface as EIO at the chosen step, so the expected text is
            // built from that pair.
            expectNothingChanged(replaceFailureText(writer.target, {step, EIO}));
        }
    }
}

TEST_F(BankWriteFaultsTest, AFullDiskLeavesTheFilesAsTheyWere) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        bool limited = false;
        {
            // A save would write 7 records, 315 bytes, and a delete 5 records, 225 bytes, both
            // over the limit of 100. The inner block ends before the checks so that the limit
            // covers only the command; limited carries the outcome out of it.
            const FileSizeLimit limit(100);
            limited = limit.set();
            writer.run();
        }
        ASSERT_TRUE(limited);
        expectNothingChanged(QStringLiteral("Errore: il file ") + writer.target +
                             QStringLiteral(" non e' stato scritto, disco pieno !"));
    }
}

TEST_F(BankWriteFaultsTest, AReadOnlyFolderLeavesTheFilesAsTheyWere) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into every folder";
    const QByteArray folder = QFile::encodeName(dir.path());
    // Mode 0555 still lets the files be read, but no entry can be created, renamed or removed in
    // the folder until the mode is put back at the end.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        writer.run();
        expectNothingChanged(QStringLiteral("Errore: il file ") + writer.target +
                             QStringLiteral(" non e' stato scritto, permesso negato !"));
    }
    ::chmod(folder.constData(), 0755);
}

TEST_F(BankWriteFaultsTest, AFileThatIsNoRegisterOrHasGoneIsNeverWritten) {
    const QByteArray notes = "Mario Rossi 06 1234567\r\n";
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes; // none: the file has gone
        QString failure;
    };
    // Cutting 3 bytes off 270 leaves 5 whole records and 42 bytes of a sixth, with the signature
    // still in place.
    const Case cases[] = {
        {"a notebook", notes, "Il file conto NON e' un file CC BANCA, nulla e' stato scritto !"},
        {"a cut record", bankBefore.chopped(3),
         "Il file conto finisce con un record incompleto, nulla e' stato scritto !"},
        {"gone", std::nullopt, "Il file conto non c'e' piu', nulla e' stato scritto !"},
    };
    for (const Case& c : cases) {
        for (const Writer& writer : writers()) {
            if (writer.target != QLatin1String("conto"))
                continue;
            SCOPED_TRACE(::testing::Message() << writer.name << " on " << c.what);
            // Text3 may still hold the date of an earlier save, and a read with a date would write
            // the export.
            window->Text3->clear();
            clickRead(); // the grid and the pick come from a good file
            messages.clear();
            if (c.bytes)
                dir.write(QStringLiteral("conto"), *c.bytes);
            else
                QFile::remove(QStringLiteral("conto"));
            writer.run();
            if (c.bytes)
                EXPECT_EQ(fileBytes(QStringLiteral("conto")), *c.bytes);
            else
                EXPECT_FALSE(QFile::exists(QStringLiteral("conto")));
            EXPECT_EQ(redMessages, QStringList{c.failure});
            EXPECT_FALSE(messages.contains(QStringLiteral("Comando eseguito !")));
            redMessages.clear();
            // The next pass begins with a read, which needs the good register again.
            dir.write(QStringLiteral("conto"), bankBefore);
        }
    }
}

// A save killed at any moment leaves the old file or the new one, never a mixture.
TEST(BankWriteKilled, LeavesTheOldFileOrTheNewOne) {
    TempDir dir;
    const QByteArray before = bankFileOf(dailyMovements(10'000, QDate(1999, 1, 1)));
    // The child has to make this same insertion, or the first full save below will not match.
    const QByteArray after =
        withMovementInserted(before, movementRecord("C61215", QStringLiteral("SALVATO DAL FIGLIO"),
                                                    QStringLiteral("-1")))
            .content;
    const QByteArray path = QFile::encodeName(dir.path() + QStringLiteral("/conto"));

    // Runs the child until it is ready, then lets it save for the given time and kills it;
    // without a time, lets it finish. The answer is how long it saved.
    const auto save = [&](std::optional<std::chrono::microseconds> killAfter) {
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe. The parent closes its own write end after
        // the spawn; if that stayed open, the read below would hang when the child died before
        // reporting.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* args[] = {const_cast<char*>(ZORB_SAVE_CHILD), const_cast<char*>(path.constData()),
                        nullptr};
        pid_t child = 0;
        EXPECT_EQ(::posix_spawn(&child, ZORB_SAVE_CHILD, &actions, nullptr, args, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char ready[6] = {};
        // Blocks until the child has sent its six bytes, so the start of the process is not part
        // of the measured time.
        EXPECT_EQ(::read(out[0], ready, sizeof ready), ssize_t(sizeof ready));
        const auto start = std::chrono::steady_clock::now();
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            ::kill(child, SIGKILL);
        }
        // Waiting also makes sure the child is gone before the next pass writes the file again.
        // The status is checked only without a kill, as a killed child does not exit normally.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(out[0]);
        if (!killAfter) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
    };

    // How long a whole save takes here, to spread the kills over it.
    dir.write(QStringLiteral("conto"), before);
    const std::chrono::microseconds whole = save(std::nullopt);
    ASSERT_EQ(fileBytes(QStringLiteral("conto")), after);

    constexpr int points = 100;
    int keptOld = 0;
    int gotNew = 0;
    for (int i = 0; i < points; ++i) {
        dir.write(QStringLiteral("conto"), before);
        // The delays run from 0 to 99 hundredths of a whole save: if that takes 5000 microseconds,
        // i = 50 kills after 2500.
        save(whole * i / points);
        const QByteArray now = fileBytes(QStringLiteral("conto"));
        ASSERT_TRUE(now == before || now == after) << "killed after " << i << "/" << points;
        ++(now == before ? keptOld : gotNew);
    }
    // Where the kills fall depends on the speed of the machine, so the split is recorded and not
    // checked.
    RecordProperty("kept_old", keptOld);
    RecordProperty("got_new", gotNew);
}

} // namespace
} // namespace zorb::test
