#include "platform/safe_append.h"
#include "platform/safe_replace_testing.h"
#include "platform/text_box.h"
#include "text/notebook_fixture.h"

#include "support/file_size_limit.h"

#include <QFile>
#include <QPushButton>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorb::test {
namespace {

using ReplaceStep = ReplaceResult::Step;
using AppendStep = AppendResult::Step;

// Lines of every kind, so that "as it was" means byte for byte: CR LF, LF alone, an empty
// line and an open last line.
const QByteArray phones = "Rossi 06 111\r\n\r\nBianchi 02 222\nVerdi 011 333\r\nNeri 0444";

const QString notWritten = QStringLiteral("Errore: il file note.txt non e' stato scritto !");

class TextWriteFaultsTest : public NotebookTest {
protected:
    void SetUp() override {
        NotebookTest::SetUp();
        useNotebook(phones);
        clickRead();
        messages.clear();
        redMessages.clear();
    }
    void TearDown() override {
        setReplaceFaultForTesting(ReplaceStep::None);
        setAppendFaultForTesting(AppendStep::None);
    }

    struct Edit {
        const char* name;
        std::function<void()> prepare; // what the user does before the command
        QPushButton* command;
    };
    Edit appending() {
        return {"append",
                [this] {
                    window->Text3->clear();
                    window->Text4->setText(QStringLiteral("Gialli 06 444"));
                },
                window->Command22};
    }
    // Both pick line 3, the one ended by LF alone (grid row 3: line 2 is empty, not listed).
    Edit replacing() {
        return {"replace",
                [this] {
                    clickCell(3, 0);
                    window->Text4->setText(QStringLiteral("Bianchi 02 999"));
                },
                window->Command22};
    }
    Edit deleting() {
        return {"delete", [this] { clickCell(3, 0); }, window->Command23};
    }

    void confirm(const Edit& edit) {
        dialogs.expectQuestion(true);
        edit.command->click();
    }
    void expectUnchanged(const QString& failure) {
        EXPECT_EQ(notebook(), phones);
        EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.tmp")));
        EXPECT_EQ(redMessages, QStringList{failure});
        EXPECT_FALSE(messages.contains(QStringLiteral("Comando eseguito !")));
        messages.clear();
        redMessages.clear();
    }
};

TEST_F(TextWriteFaultsTest, AReplaceStepThatFailsLeavesTheNotebookAsItWas) {
    const ReplaceStep steps[] = {ReplaceStep::Target, ReplaceStep::CreateTemp,
                                 ReplaceStep::Write,  ReplaceStep::Permissions,
                                 ReplaceStep::Flush,  ReplaceStep::Rename};
    for (const Edit& edit : {replacing(), deleting()}) {
        for (const ReplaceStep step : steps) {
            SCOPED_TRACE(::testing::Message() << edit.name << " failing at " << int(step));
            edit.prepare();
            setReplaceFaultForTesting(step);
            confirm(edit);
            setReplaceFaultForTesting(ReplaceStep::None);
            expectUnchanged(notWritten);
        }
    }
}

TEST_F(TextWriteFaultsTest, AnAppendStepThatFailsLeavesTheNotebookAsItWas) {
    const Edit edit = appending();
    for (const AppendStep step : {AppendStep::Open, AppendStep::Write, AppendStep::Flush}) {
        SCOPED_TRACE(::testing::Message() << "append failing at " << int(step));
        edit.prepare();
        setAppendFaultForTesting(step);
        confirm(edit);
        setAppendFaultForTesting(AppendStep::None);
        expectUnchanged(notWritten);
    }
}

TEST_F(TextWriteFaultsTest, AFullDiskLeavesTheNotebookAsItWas) {
    struct Case {
        Edit edit;
        rlim_t limit; // where the disk fills, part way through the write
    };
    const Case cases[] = {
        {appending(), rlim_t(phones.size()) + 5}, // the notebook itself grows
        // The whole new notebook goes to zorb.tmp, which starts empty.
        {replacing(), rlim_t(phones.size()) / 2},
        {deleting(), rlim_t(phones.size()) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.name);
        c.edit.prepare();
        bool limited = false;
        {
            const FileSizeLimit limit(c.limit);
            limited = limit.set();
            confirm(c.edit);
        }
        ASSERT_TRUE(limited);
        expectUnchanged(
            QStringLiteral("Errore: il file note.txt non e' stato scritto, disco pieno !"));
    }
}

// The change is made to the file as it is now; one that has gone is not made again from the
// listing, and the listing that follows offers to create it.
TEST_F(TextWriteFaultsTest, ANotebookThatHasGoneIsNotMadeAgain) {
    for (const Edit& edit : {replacing(), deleting()}) {
        SCOPED_TRACE(edit.name);
        useNotebook(phones);
        clickRead();
        edit.prepare();
        ASSERT_TRUE(QFile::remove(QStringLiteral("note.txt")));
        messages.clear();
        redMessages.clear();
        dialogs.expectQuestion(true);
        dialogs.expectQuestion(false); // the offer to create it
        edit.command->click();
        EXPECT_FALSE(QFile::exists(QStringLiteral("note.txt")));
        EXPECT_EQ(redMessages, QStringList{QStringLiteral(
                                   "Il file note.txt non c'e' piu', nulla e' stato scritto !")});
        EXPECT_FALSE(messages.contains(QStringLiteral("Comando eseguito !")));
    }
}

TEST_F(TextWriteFaultsTest, ANotebookTheUserMayNotWriteIsLeftAsItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into every file and folder";
    struct Case {
        const char* what;
        QString path;
        mode_t readOnly;
        mode_t writable;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        {"read-only notebook",
         QStringLiteral("note.txt"),
         0444,
         0644,
         {appending(), replacing(), deleting()}},
        // An append writes into the notebook alone, which the folder does not guard.
        {"read-only folder", dir.path(), 0555, 0755, {replacing(), deleting()}},
    };
    for (const Case& c : cases) {
        const QByteArray path = QFile::encodeName(c.path);
        ASSERT_EQ(::chmod(path.constData(), c.readOnly), 0);
        for (const Edit& edit : c.edits) {
            SCOPED_TRACE(::testing::Message() << edit.name << " on a " << c.what);
            edit.prepare();
            confirm(edit);
            expectUnchanged(
                QStringLiteral("Errore: il file note.txt non e' stato scritto, permesso negato !"));
        }
        ::chmod(path.constData(), c.writable);
    }
}

} // namespace
} // namespace zorb::test
