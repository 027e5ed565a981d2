// A line of zorb.cfg of any bytes names the register and the notebook, in a folder that holds
// other files, a pipe, a link to nowhere and a folder: the register is read and a movement
// saved, and a line added to the notebook (made when missing, as an append makes it). No file but
// the one named and its versions is ever written, none is emptied or given another's content,
// nothing is left behind, and nothing waits. Names that lead out of the folder are read but never written to.

#include "fuzz_input.h"

#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "config/config_lines.h"
#include "history/version_store.h"
#include "platform/clock.h"
#include "platform/file_name.h"
#include "platform/safe_replace.h"
#include "platform/whole_file.h"
#include "text/notebook_changes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorb;

namespace {

using Folder = std::map<QString, QByteArray>; // path to bytes; "<other>" for what is no file

const QByteArray theRegister =
    newBankHeader().replace(0, 1, "2") +
    movementRecord("C61201", QStringLiteral("PRIMO"), QStringLiteral("-100"));

// The folder every input starts from, made afresh: a register, other files, a pipe, links.
QString freshFolder() {
    // Made once, and removed when the run ends.
    static const struct Root {
        QString path = [] {
            QByteArray name = QFile::encodeName(QDir::tempPath()) + "/zorb-names-XXXXXX";
            return QFile::decodeName(::mkdtemp(name.data()));
        }();
        ~Root() { QDir(path).removeRecursively(); }
    } made;
    const QString& root = made.path;
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/cartella"));
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(root + '/' + QLatin1String(name));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write("conto.dat", theRegister);
    write("co", "altro file\r\n");
    write("note.txt", "Rossi 06 111\r\n");
    write("cartella/dentro.dat", theRegister);
    FUZZ_CHECK(::mkfifo(QFile::encodeName(root + QStringLiteral("/tubo")).constData(), 0600) == 0);
    FUZZ_CHECK(QFile::link(QStringLiteral("altrove/nuovo.dat"), root + QStringLiteral("/link")));
    return root;
}

Folder snapshot(const QString& root) {
    Folder folder;
    QDir dir(root);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            for (const auto& [path, bytes] : snapshot(entry.filePath()))
                folder[path] = bytes;
            continue;
        }
        QFile file(entry.filePath());
        const bool regular = entry.isFile() && !entry.isSymLink() && file.open(QIODevice::ReadOnly);
        folder[entry.filePath()] = regular ? file.readAll() : QByteArray("<other>");
    }
    return folder;
}

// Where a write of the name would land, when that is inside the folder; worked out apart from
// the code under test, on what the system would see of the name: the part before a NUL.
QString landingInside(const QString& root, const QString& name) {
    const QString seen = name.left(name.indexOf(QChar(0)));
    if (seen.isEmpty())
        return {};
    const QString path = QFileInfo(QFileInfo(seen).canonicalFilePath().isEmpty()
                                       ? QFileInfo(seen).absoluteFilePath()
                                       : QFileInfo(seen).canonicalFilePath())
                             .absoluteFilePath();
    return path.startsWith(root + '/') ? path : QString();
}

// A version of the written file's old content, in the versions' folder beside it.
bool isVersionOf(const QString& path, const QString& written) {
    const QFileInfo version(path);
    const QFileInfo file(written);
    return version.dir().dirName() == QLatin1String(versionFolderName) &&
           version.dir().absolutePath() ==
               file.dir().absoluteFilePath(QLatin1String(versionFolderName)) &&
           versionSequenceOf(version.fileName(), file.fileName()) > 0;
}

// Every file as it was but the one that may be written and its versions (an older one is
// turned into a delta as newer ones come), and nothing new beside it but the version of its
// old content.
void checkOnlyWritten(const Folder& before, const Folder& after, const QString& written) {
    for (const auto& [path, bytes] : before)
        FUZZ_CHECK(path == written || isVersionOf(path, written) ||
                   (after.count(path) && after.at(path) == bytes));
    for (const auto& [path, bytes] : after)
        FUZZ_CHECK(path == written || before.count(path) || isVersionOf(path, written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    static int argc = 1;
    static char name[] = "names_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv); // the lock's waits, were there any
    static SystemClock clock;

    const QString previous = QDir::currentPath();
    const QString root = freshFolder();
    FUZZ_CHECK(QDir::setCurrent(root));
    const QByteArray line =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Configuration configuration = parseConfiguration(line);

    for (const QString& bank : configuration.bankFiles) {
        const Folder before = snapshot(root);
        QByteArray bytes;
        const FileReading reading = readWholeFile(bank, bytes);
        const bool makeMissing = reading == FileReading::Missing && notToMakeText(bank).isEmpty();
        const QString landing = landingInside(root, bank);
        if (landing.isEmpty())
            continue; // outside the folder: read, never written to
        // A name no file has is never written under, nor under the part of it the system sees.
        const QString written = hasControlCharacter(bank) ? QString() : landing;
        const QByteArray record =
            movementRecord("C61222", QStringLiteral("SALVATO"), QStringLiteral("-5"));
        const WriteOutcome saved = insertMovement(clock, bank, record, makeMissing);
        const Folder after = snapshot(root);
        checkOnlyWritten(before, after, written);
        if (saved.failure.isEmpty()) {
            // The register it was, with the movement; or a new one holding it alone.
            const QByteArray now = after.at(landing);
            FUZZ_CHECK(now.contains(record));
            FUZZ_CHECK(now.size() == qMax<qsizetype>(bytes.size(), 45) + 45);
        } else {
            FUZZ_CHECK(after == before);
        }
    }
    for (const QString& notebook : configuration.textFiles) {
        const Folder before = snapshot(root);
        const QString landing = landingInside(root, notebook);
        if (landing.isEmpty())
            continue;
        const QString written = hasControlCharacter(notebook) ? QString() : landing;
        const QString failure = appendNotebookLine(clock, notebook, QStringLiteral("nuova riga"));
        const Folder after = snapshot(root);
        checkOnlyWritten(before, after, written);
        if (!failure.isEmpty()) {
            FUZZ_CHECK(after == before);
            continue;
        }
        // What it held, then the line; or the line alone in the file the append made.
        const QByteArray now = after.at(landing);
        FUZZ_CHECK(now.endsWith("nuova riga\r\n"));
        FUZZ_CHECK(!before.count(landing) || now.startsWith(before.at(landing)));
    }
    FUZZ_CHECK(QDir::setCurrent(previous));
    return 0;
}
