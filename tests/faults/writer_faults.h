#pragma once

#include "platform/safe_append.h"
#include "platform/safe_replace_testing.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorb::test {

// What goes wrong while a writer writes.
struct Fault {
    enum class Kind {
        None,
        ReplaceStep, // the replace fails at replaceStep
        VersionStep, // the write of the old content's version fails at replaceStep
        AppendStep,  // the append fails at appendStep
        DiskFullAtFirstByte,
        DiskFullAtLastByte,
        ReadOnlyFile,
        ReadOnlyFolder,  // for an append, the file is still to be made
        LockedElsewhere, // another program holds the folder's lock past the wait
        // Targets the writer refuses: what it would change is no longer what the user saw.
        NotARegister,
        CutRecord,
        CrLfRecords, // an editor's line ends, in a length that is a whole number of records
        Gone,
    };
    Kind kind = Kind::None;
    ReplaceResult::Step replaceStep = ReplaceResult::Step::None;
    AppendResult::Step appendStep = AppendResult::Step::None;
};

std::string faultName(const Fault& fault);
int faultOrder(const Fault& fault); // its row in the summary

enum class WriteKind { Replace, Append };

// A writer of the program as the user drives it through the window.
template <class Fixture> struct Writer {
    std::string name;
    WriteKind kind;
    QString target;                        // the file it writes, in the fixture's folder
    QByteArray written;                    // what the target holds after a write that succeeds
    std::function<void(Fixture&)> prepare; // the user's steps up to the command
    bool asksFirst;                        // the command asks first; the user says "Sì"
    std::function<void(Fixture&)> command;
    // Whether the window said the write succeeded; empty for a writer that never says so.
    std::function<bool(const Fixture&)> toldSuccess{};
    // Lists the target after the write, offering to make it when it is missing ("No").
    bool listsTargetAfterwards = false;
    std::vector<Fault::Kind> refusals; // of NotARegister, CutRecord, CrLfRecords, Gone
    // The old content is kept as a version first (the export, made anew each time, has none).
    bool keepsVersions = true;
};

// One cell of writers x faults: a test case.
struct Cell {
    std::size_t writer;
    Fault fault;
    std::string name;
};

// Every fault a writer meets: none (the write goes through), each step of its kind of write, a
// disk that fills at the first and at the last byte written, a read-only file and folder, and
// the targets it refuses.
std::vector<Fault> faultsOf(WriteKind kind, const std::vector<Fault::Kind>& refusals,
                            bool keepsVersions);
std::string cellNameOf(const std::string& writer, const Fault& fault);
template <class Fixture> std::vector<Cell> cellsOf(const std::vector<Writer<Fixture>>& writers) {
    std::vector<Cell> cells;
    for (std::size_t w = 0; w < writers.size(); ++w)
        for (const Fault& fault :
             faultsOf(writers[w].kind, writers[w].refusals, writers[w].keepsVersions))
            cells.push_back({w, fault, cellNameOf(writers[w].name, fault)});
    return cells;
}
std::string cellName(const ::testing::TestParamInfo<Cell>& info);
void PrintTo(const Cell& cell, std::ostream* out); // the cell by its name in a failure

// The names of the version files kept beside the files of the folder.
QStringList versionFilesIn(const QString& folder);

// Puts the target in the state the fault starts from, before the folder is looked at.
void setUpTarget(const Fault& fault, WriteKind kind, const QString& target);

// Runs the command with the fault in force; false when the fault could not be set.
bool writeWithFault(const Fault& fault, WriteKind kind, const QString& folder,
                    const QString& target, const Folder& before, const QByteArray& written,
                    const std::function<void()>& command);

// What the window and the folder showed after the write.
struct Outcome {
    QString target;
    QByteArray written;
    Folder before;
    Folder after = {};
    // The files of the folder's versions; a change keeps one more, a failure none.
    QStringList versionsBefore = {};
    QStringList versionsAfter = {};
    bool keepsVersions = true;
    QStringList redMessages = {};
    bool hasSuccessSign = false;
    bool toldSuccess = false;
};
// Checks what must hold for the cell, and records each check in the summary.
void checkOutcome(const std::string& writer, const Fault& fault, const Outcome& outcome);
void recordCellNote(const std::string& writer, const Fault& fault, const std::string& note);

// Runs the cells of a family of writers over the family's window fixture (Base). Self names
// its writers in a static writers().
template <class Self, class Base>
class WriterFaultTest : public Base, public ::testing::WithParamInterface<Cell> {
protected:
    void TearDown() override {
        setReplaceFaultForTesting(ReplaceResult::Step::None);
        setAppendFaultForTesting(AppendResult::Step::None);
        Base::TearDown();
    }

    // A sign of success that is a notice in the message line.
    static std::function<bool(const Self&)> notice(const QString& text) {
        return [text](const Self& t) { return t.messages.contains(text); };
    }

    void runCell() {
        Self& self = static_cast<Self&>(*this);
        const Cell& cell = this->GetParam();
        const Writer<Self>& writer = Self::writers()[cell.writer];
        const Fault& fault = cell.fault;
        const bool readOnly =
            fault.kind == Fault::Kind::ReadOnlyFile || fault.kind == Fault::Kind::ReadOnlyFolder;
        if (readOnly && ::geteuid() == 0) {
            recordCellNote(writer.name, fault, "skipped (root)");
            GTEST_SKIP() << "root writes into every file and folder";
        }
        writer.prepare(self);
        if (this->HasFatalFailure())
            return;
        // The fault is set up behind the window's back, as another program would; what the
        // window says of such a change has tests of its own.
        this->window->template findChild<QFileSystemWatcher*>()->blockSignals(true);
        setUpTarget(fault, writer.kind, writer.target);
        if (this->HasFatalFailure())
            return;
        Outcome outcome{.target = writer.target,
                        .written = writer.written,
                        .before = folderAt(this->dir.path()),
                        .versionsBefore = versionFilesIn(this->dir.path()),
                        .keepsVersions = writer.keepsVersions,
                        .hasSuccessSign = bool(writer.toldSuccess)};
        this->messages.clear();
        this->redMessages.clear();
        if (writer.asksFirst)
            this->dialogs.expectQuestion(true);
        if (writer.listsTargetAfterwards && !outcome.before.contains(writer.target))
            this->dialogs.expectQuestion(false);
        ASSERT_TRUE(writeWithFault(fault, writer.kind, this->dir.path(), writer.target,
                                   outcome.before, writer.written, [&] { writer.command(self); }))
            << "the fault could not be set";
        outcome.after = folderAt(this->dir.path());
        outcome.versionsAfter = versionFilesIn(this->dir.path());
        outcome.redMessages = this->redMessages;
        outcome.toldSuccess = writer.toldSuccess && writer.toldSuccess(self);
        checkOutcome(writer.name, fault, outcome);
    }
};

} // namespace zorb::test
