/*
 * Supplies the parts of a fault test that do not depend on the window: the faults a writer has to
 * face, the means to bring each about, and the judgement of what the write left behind. faultsOf
 * makes the list, setUpTarget alters the target, writeWithFault runs the command under the fault,
 * and checkOutcome compares files, messages and versions from before and after. The state before
 * has to be taken after setUpTarget, since a target removed there must count as missing from the
 * start. Results go to the summary table as well as to the test framework.
 */
#include "faults/writer_faults.h"

#include "faults/fault_table.h"
#include "history/version_store.h"
#include "support/bank_files.h"
#include "support/file_size_limit.h"
#include "support/folder_locks.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <cctype>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zorb::test {
namespace {

using Kind = Fault::Kind;
using ReplaceStep = ReplaceResult::Step;
using AppendStep = AppendResult::Step;

// Every step, in the order they run.
const ReplaceStep replaceSteps[] = {ReplaceStep::Target,        ReplaceStep::CreateTemp,
                                    ReplaceStep::Write,         ReplaceStep::Permissions,
                                    ReplaceStep::Flush,         ReplaceStep::Rename,
                                    ReplaceStep::FlushDirectory};
const AppendStep appendSteps[] = {AppendStep::Open, AppendStep::Write, AppendStep::Flush};

std::string stepName(ReplaceStep step) {
    switch (step) {
    case ReplaceStep::None:
        return "None";
    case ReplaceStep::Target:
        return "Target";
    case ReplaceStep::CreateTemp:
        return "CreateTemp";
    case ReplaceStep::Write:
        return "Write";
    case ReplaceStep::Permissions:
        return "Permissions";
    case ReplaceStep::Flush:
        return "Flush";
    case ReplaceStep::Rename:
        return "Rename";
    case ReplaceStep::FlushDirectory:
        return "FlushDirectory";
    }
    return "?";
}

std::string stepName(AppendStep step) {
    switch (step) {
    case AppendStep::None:
        return "None";
    case AppendStep::Open:
        return "Open";
    case AppendStep::Write:
        return "Write";
    case AppendStep::Flush:
        return "Flush";
    }
    return "?";
}

// The one failure that comes after the new content is in place: the rename cannot be taken
// back, and the message says the file is written but not confirmed.
bool failsAfterTheRename(const Fault& fault) {
    // A version that fails at this same step does not count: the target is expected to keep its
    // old content then.
    return fault.kind == Kind::ReplaceStep && fault.replaceStep == ReplaceStep::FlushDirectory;
}

// The red message the window must show, by its text.
QString expectedFailure(const QString& target, const Fault& fault, bool keepsVersions) {
    // The reason goes in just before the closing mark: ", disco pieno" for note.txt gives "Errore:
    // il file note.txt non e' stato scritto, disco pieno !". An injected failure has no reason to
    // name and passes an empty one.
    const auto notWritten = [&target](const char* reason) {
        return QStringLiteral("Errore: il file %1 non e' stato scritto%2 !")
            .arg(target, QLatin1String(reason));
    };
    const auto notKept = [&target](const char* reason) {
        return QStringLiteral("La versione precedente di %1 non e' stata salvata%2, il file non "
                              "e' stato cambiato !")
            .arg(target, QLatin1String(reason));
    };
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::ReplaceStep:
        if (failsAfterTheRename(fault))
            return QStringLiteral("Errore: il file %1 e' scritto ma il disco non lo conferma !")
                .arg(target);
        return notWritten("");
    case Kind::VersionStep:
        return notKept("");
    case Kind::AppendStep:
        return notWritten("");
    case Kind::DiskFullAtFirstByte:
    case Kind::DiskFullAtLastByte:
        // The old content's version, written first and larger than the limit, meets it first.
        return keepsVersions ? notKept(", disco pieno") : notWritten(", disco pieno");
    // A rename needs no write permission on the file it replaces, so for a replace this expects
    // the writer itself to heed the file's mode.
    case Kind::ReadOnlyFile:
    case Kind::ReadOnlyFolder:
        return notWritten(", permesso negato");
    case Kind::LockedElsewhere:
        return QStringLiteral("Errore: il file %1 e' in uso, non e' stato scritto !").arg(target);
    case Kind::NotARegister:
        return QStringLiteral("Il file %1 NON e' un file CC BANCA, nulla e' stato scritto !")
            .arg(target);
    case Kind::CutRecord:
        return QStringLiteral("Il file %1 finisce con un record incompleto, nulla e' stato "
                              "scritto !")
            .arg(target);
    case Kind::CrLfRecords:
        return QStringLiteral("Il file %1 ha un record non valido (l'intestazione), nulla e' "
                              "stato scritto !")
            .arg(target);
    case Kind::Gone:
        return QStringLiteral("Il file %1 non c'e' piu', nulla e' stato scritto !").arg(target);
    }
    return {};
}

// Runs the command with the path's mode changed, then puts the mode back.
bool withMode(const QString& path, mode_t mode, const std::function<void()>& command) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // False here means that the command did not run; false from the last line means that it ran
    // but the mode could not be put back.
    if (::stat(name.constData(), &st) != 0 || ::chmod(name.constData(), mode) != 0)
        return false;
    command();
    // st_mode also holds the file type; 07777 keeps only the bits that chmod sets.
    return ::chmod(name.constData(), st.st_mode & 07777) == 0;
}

// Runs the command while the folder's lock is held as another program would hold it: on a
// descriptor of its own.
bool withFolderLocked(const QString& folder, const std::function<void()>& command) {
    // The holder lives until the return, so the lock covers the whole command. Without the lock
    // the command does not run and the result is false.
    const FolderLockHolder holder(folder);
    if (holder.held())
        command();
    return holder.held();
}

// A file-size limit at the given byte of the write: the bytes before it go to the disk, the
// rest finds it full.
bool withDiskFullAt(qint64 limit, const std::function<void()>& command) {
    // The limit holds for the whole process, so the inner block ends it before the caller goes on
    // to its checks. The result is kept outside because the limit object is gone by then.
    bool limited = false;
    {
        const FileSizeLimit fileSizeLimit{rlim_t(limit)}; // assert nothing while it holds
        limited = fileSizeLimit.set();
        if (limited)
            command();
    }
    return limited;
}

std::string shown(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return "(missing)";
    std::string text = std::to_string(bytes->size()) + " bytes: ";
    for (const char c : bytes->left(120))
        text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return text;
}

// No value means a missing file, which is not the same as an empty one. Two missing files compare
// equal, so a target gone before and after counts as unchanged.
std::optional<QByteArray> fileIn(const Folder& folder, const QString& name) {
    const auto found = folder.find(name);
    if (found == folder.end())
        return std::nullopt;
    return found->second;
}

// The names keep the folder's own iteration order. The clean check compares them with a sorted
// list, so the two orders have to agree.
QStringList namesIn(const Folder& folder) {
    QStringList names;
    for (const auto& [name, bytes] : folder)
        names.append(name);
    return names;
}

} // namespace

std::string faultName(const Fault& fault) {
    switch (fault.kind) {
    case Kind::None:
        return "no fault";
    case Kind::ReplaceStep:
        return "replace fails at " + stepName(fault.replaceStep);
    case Kind::VersionStep:
        return "version fails at " + stepName(fault.replaceStep);
    case Kind::AppendStep:
        return "append fails at " + stepName(fault.appendStep);
    case Kind::DiskFullAtFirstByte:
        return "disk full at the first byte";
    case Kind::DiskFullAtLastByte:
        return "disk full at the last byte";
    case Kind::ReadOnlyFile:
        return "read-only file";
    case Kind::ReadOnlyFolder:
        return "read-only folder";
    case Kind::LockedElsewhere:
        return "folder locked elsewhere";
    case Kind::NotARegister:
        return "target no register";
    case Kind::CutRecord:
        return "target ends in a cut record";
    case Kind::CrLfRecords:
        return "target of CR LF records";
    case Kind::Gone:
        return "target gone";
    }
    return "?";
}

// A version failure reuses the replace steps and would share their rows without a base of its own:
// the same step gives 10 + step for the target and 50 + step for the version.
int faultOrder(const Fault& fault) {
    switch (fault.kind) {
    case Kind::None:
        return 0;
    case Kind::ReplaceStep:
        return 10 + int(fault.replaceStep);
    case Kind::AppendStep:
        return 20 + int(fault.appendStep);
    case Kind::VersionStep:
        return 50 + int(fault.replaceStep);
    default:
        return 30 + int(fault.kind);
    }
}

std::vector<Fault> faultsOf(WriteKind kind, const std::vector<Fault::Kind>& refusals,
                            bool keepsVersions) {
    // The run without a fault comes first and shows that the writer works at all. A replace with
    // one refusal gets 1 + 7 + 5 + 1 = 14 faults, or 21 if it keeps versions; an append with
    // neither gets 1 + 3 + 5 = 9.
    std::vector<Fault> faults = {{Kind::None}};
    if (kind == WriteKind::Replace)
        for (const ReplaceStep step : replaceSteps)
            faults.push_back({Kind::ReplaceStep, step});
    else
        for (const AppendStep step : appendSteps)
            faults.push_back({Kind::AppendStep, ReplaceStep::None, step});
    for (const Kind k : {Kind::DiskFullAtFirstByte, Kind::DiskFullAtLastByte, Kind::ReadOnlyFile,
                         Kind::ReadOnlyFolder, Kind::LockedElsewhere})
        faults.push_back({k});
    for (const Kind k : refusals)
        faults.push_back({k});
    if (keepsVersions)
        for (const ReplaceStep step : replaceSteps)
            faults.push_back({Kind::VersionStep, step});
    return faults;
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, and each name
// once per suite. The writer "line replace" with its target gone becomes
// "line_replace_target_gone"; writers whose names differ only in spaces or punctuation would
// collide.
std::string cellNameOf(const std::string& writer, const Fault& fault) {
    std::string name = writer + " " + faultName(fault);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string cellName(const ::testing::TestParamInfo<Cell>& info) {
    return info.param.name;
}

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.name;
}

// A failed ASSERT returns from this function alone, so the caller has to look for a fatal failure
// before it runs the write. Kinds without a case need nothing done to the target: their fault is
// brought about around the command.
void setUpTarget(const Fault& fault, WriteKind kind, const QString& target) {
    QFile file(target);
    switch (fault.kind) {
    case Kind::NotARegister:
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.write("Mario Rossi 06 1234567\r\n") > 0);
        break;
    case Kind::CutRecord:
        // Three bytes fewer leave the last record incomplete, while those before it keep their
        // places.
        ASSERT_TRUE(file.resize(file.size() - 3));
        break;
    case Kind::CrLfRecords: {
        // 45 records of 46 bytes.
        const QByteArray lines = withCrLfRecords(bankFileOf(dailyMovements(44, QDate(2026, 1, 1))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(lines), lines.size());
        break;
    }
    case Kind::Gone:
        ASSERT_TRUE(file.remove());
        break;
    case Kind::ReadOnlyFolder:
        // An append writes into the file alone, which the folder does not guard; the folder
        // has its say when the file is to be made.
        if (kind == WriteKind::Append) {
            ASSERT_TRUE(file.remove());
        }
        break;
    default:
        break;
    }
}

bool writeWithFault(const Fault& fault, WriteKind kind, const QString& folder,
                    const QString& target, const Folder& before, const QByteArray& written,
                    const std::function<void()>& command) {
    // Where the write begins: a replace writes the whole content to a new temporary file, an
    // append writes after what the file holds.
    const qint64 start =
        kind == WriteKind::Append ? fileIn(before, target).value_or(QByteArray()).size() : 0;
    switch (fault.kind) {
    case Kind::ReplaceStep:
        // The name aims the fault at the target's own replace; a version goes through the same
        // steps and is aimed at by the *.zv pattern below. The fault is cleared straight after the
        // command, before the checks or another test can write.
        setReplaceFaultForTesting(fault.replaceStep, target);
        command();
        setReplaceFaultForTesting(ReplaceStep::None);
        return true;
    case Kind::VersionStep:
        setReplaceFaultForTesting(fault.replaceStep, QStringLiteral("*.zv"));
        command();
        setReplaceFaultForTesting(ReplaceStep::None);
        return true;
    case Kind::AppendStep:
        setAppendFaultForTesting(fault.appendStep);
        command();
        setAppendFaultForTesting(AppendStep::None);
        return true;
    case Kind::DiskFullAtFirstByte:
        // One byte past the start still fits and the next does not: an append to a file of 55
        // bytes gets a limit of 56, a replace gets 1.
        return withDiskFullAt(start + 1, command);
    case Kind::DiskFullAtLastByte:
        // The written content is the whole file, old part included, so the start is not added: an
        // append that turns 55 bytes into 72 gets a limit of 71.
        return withDiskFullAt(written.size() - 1, command);
    case Kind::ReadOnlyFile:
        return withMode(target, 0444, command);
    case Kind::ReadOnlyFolder:
        return withMode(folder, 0555, command);
    case Kind::LockedElsewhere:
        return withFolderLocked(folder, command);
    // Either no fault, or one that setUpTarget has already put into the target.
    default:
        command();
        return true;
    }
}

void checkOutcome(const std::string& writer, const Fault& fault, const Outcome& o) {
    const std::string name = faultName(fault);
    const int order = faultOrder(fault);
    // Records the result and hands it back to EXPECT_TRUE, which does not stop the test, so a
    // failed check still leaves the later ones their place in the table.
    const auto check = [&](const std::string& what, bool held) {
        recordCheck(writer, name, order, what, held);
        return held;
    };
    const bool succeeds = fault.kind == Kind::None;
    const bool newContent = succeeds || failsAfterTheRename(fault);
    const std::optional<QByteArray> was = fileIn(o.before, o.target);
    const std::optional<QByteArray> now = fileIn(o.after, o.target);

    if (newContent) {
        EXPECT_TRUE(check("new", now == o.written))
            << "expected " << shown(o.written) << "\nfound " << shown(now);
    } else {
        EXPECT_TRUE(check("old", now == was))
            << "expected " << shown(was) << "\nfound " << shown(now);
    }

    if (succeeds) {
        EXPECT_TRUE(check("no red", o.redMessages.isEmpty()))
            << o.redMessages.join(QLatin1Char('\n')).toStdString();
        if (o.hasSuccessSign) {
            EXPECT_TRUE(check("told", o.toldSuccess));
        }
    } else {
        const QStringList expected{expectedFailure(o.target, fault, o.keepsVersions)};
        // The list has to hold exactly this message: a second red one beside it fails the check
        // too.
        EXPECT_TRUE(check("red", o.redMessages == expected))
            << "expected " << expected.join(QString()).toStdString() << "\nshown "
            << o.redMessages.join(QLatin1Char('\n')).toStdString();
        if (o.hasSuccessSign) {
            EXPECT_TRUE(check("quiet", !o.toldSuccess));
        }
    }

    // A change keeps the old content as one more version; a failure keeps none.
    const qsizetype newVersions = o.versionsAfter.size() - o.versionsBefore.size();
    // A target that was missing has no old content to keep, so making it adds no version. With a
    // version expected, two files before must have become three.
    EXPECT_TRUE(check("version", newVersions == (newContent && was && o.keepsVersions ? 1 : 0)))
        << newVersions << " new versions: " << o.versionsAfter.join(' ').toStdString();

    // A write that reaches its file may rewrite other files by design (a save repeats the read,
    // which exports), even when the disk did not confirm it; it leaves nothing new but its
    // target. A failure changes nothing else at all.
    if (newContent) {
        QStringList expected = namesIn(o.before);
        if (!expected.contains(o.target))
            expected.append(o.target);
        expected.sort();
        EXPECT_TRUE(check("clean", namesIn(o.after) == expected))
            << "found " << namesIn(o.after).join(QLatin1Char(' ')).toStdString();
    } else {
        // Contents are compared here, not just names. The target is taken out of both sides
        // because it was judged above; erasing a name that is absent does nothing.
        Folder expected = o.before;
        expected.erase(o.target);
        Folder rest = o.after;
        rest.erase(o.target);
        EXPECT_TRUE(check("clean", rest == expected))
            << "found " << namesIn(o.after).join(QLatin1Char(' ')).toStdString();
    }
}

// A version folder that does not exist gives an empty list, so the count before the first version
// is 0. Hidden files are listed too, so a leftover under a dot name would show up as one version
// too many.
QStringList versionFilesIn(const QString& folder) {
    return QDir(folder + QLatin1Char('/') + QLatin1String(versionFolderName))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void recordCellNote(const std::string& writer, const Fault& fault, const std::string& note) {
    recordNote(writer, faultName(fault), faultOrder(fault), note);
}

} // namespace zorb::test
