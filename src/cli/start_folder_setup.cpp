/*
 * Does the disk and environment work on both sides of startFolderOf. startPlaceOf collects the
 * facts that function decides from, and enterStartFolder carries out the decision and changes the
 * current directory. The facts must be collected first, since the change alters what startPlaceOf
 * would find. Later reads of zorb.cfg use its bare name, so they depend on that directory.
 */
#include "cli/start_folder_setup.h"

#include "bank/bank_file.h"
#include "config/configuration.h"
#include "platform/safe_replace.h"

#include <QDir>
#include <QFileInfo>

namespace zorb {

namespace {

EntryKind entryKindOf(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links and is false for one that points nowhere. The second test makes such
    // a link Other, because its name is taken and no folder can be made there.
    if (!info.exists() && !info.isSymLink())
        return EntryKind::Missing;
    return info.isDir() ? EntryKind::Folder : EntryKind::Other;
}

bool holdsConfiguration(const QString& folder) {
    return QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(configurationFileName));
}

QString notMadeText(const QString& folder) {
    return QStringLiteral("non riesco a creare la cartella %1").arg(folder);
}

// Each file only when missing (or empty): a file of the user's is never replaced.
QString makeFirstFiles(const QString& folder, Clock& clock) {
    const struct {
        QString name;
        QByteArray content;
    } files[] = {
        {QString::fromLatin1(configurationFileName), firstConfiguration()},
        {QString::fromLatin1(firstRegisterName), newBankHeader()},
        {QString::fromLatin1(firstNotebookName), {}},
    };
    for (const auto& file : files) {
        const QString path = folder + QLatin1Char('/') + file.name;
        // A missing file has size 0 too, so one test covers missing and empty. A link is left
        // alone wherever it points, even to nothing.
        if (QFileInfo(path).isSymLink() || QFileInfo(path).size() > 0)
            continue;
        const WriteOutcome outcome = createFile(clock, path, file.content);
        if (!outcome.failure.isEmpty())
            return outcome.failure;
    }
    return {};
}

// A folder of the demo's own, never one already there: mkdir fails on an existing name.
QString makeDemoFolder(const QString& parent, Clock& clock, QString& failure) {
    if (!QDir().mkpath(parent)) {
        failure = notMadeText(parent);
        return {};
    }
    QString folder;
    // Tries the names in turn: with zorb-demo-1 and zorb-demo-2 present, mkdir fails twice and the
    // third name is used. When mkdir fails and the name is still free, the cause lies elsewhere,
    // such as a missing permission, and further numbers would not help.
    for (int n = 1; folder.isEmpty() && n <= 10000; ++n) {
        const QString candidate = parent + QLatin1Char('/') + demoFolderName(n);
        if (QDir().mkdir(candidate))
            folder = candidate;
        else if (entryKindOf(candidate) == EntryKind::Missing)
            break; // not because it exists
    }
    if (folder.isEmpty()) {
        failure = notMadeText(parent + QLatin1Char('/') + demoFolderName(1));
        return {};
    }
    // The demo files are resources built into the program; each is copied out as an ordinary file.
    const QDir demo(QStringLiteral(":/demo"));
    for (const QString& name : demo.entryList(QDir::Files, QDir::Name)) {
        QFile file(demo.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            failure = QStringLiteral("non riesco a leggere il file di prova %1").arg(name);
            return {};
        }
        const WriteOutcome outcome =
            createFile(clock, folder + QLatin1Char('/') + name, file.readAll());
        if (!outcome.failure.isEmpty()) {
            failure = outcome.failure;
            return {};
        }
    }
    return folder;
}

} // namespace

StartPlace startPlaceOf(const QString& folderArgument, bool demo) {
    StartPlace place;
    place.currentDir = QDir::currentPath();
    place.currentHasConfig = holdsConfiguration(place.currentDir);
    place.home = qEnvironmentVariable("HOME");
    place.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // startFolderOf derives the data folder with the same function, so the flag below speaks of
    // the same zorb/ it will choose.
    const QString data = dataFolderOf(place.home, place.dataHome);
    // Without the test for an empty path, "/zorb" at the root of the disk would be looked at.
    place.dataFolderHasConfig =
        !data.isEmpty() && holdsConfiguration(data + QStringLiteral("/zorb"));
    place.folderArgument = folderArgument;
    if (!folderArgument.isEmpty())
        place.argumentKind = entryKindOf(QDir(place.currentDir).absoluteFilePath(folderArgument));
    place.demo = demo;
    return place;
}

StartedFolder enterStartFolder(const StartFolder& start, Clock& clock) {
    using Make = StartFolder::Make;
    StartedFolder started{start.folder, {}};
    // One branch at most runs. The second one's condition creates the folder, so FirstStart
    // reaches makeFirstFiles only once the folder exists. `start.wrong` is not looked at here: the
    // caller must deal with it before.
    if (start.make == Make::Demo)
        started.folder = makeDemoFolder(start.folder, clock, started.failure);
    else if (start.make != Make::Nothing && !QDir().mkpath(start.folder))
        started.failure = notMadeText(start.folder);
    else if (start.make == Make::FirstStart)
        started.failure = makeFirstFiles(start.folder, clock);
    // Entered last, and only after everything was made, so a failure leaves the current directory
    // as it was.
    if (started.failure.isEmpty() && !QDir::setCurrent(started.folder))
        started.failure =
            QStringLiteral("non riesco a entrare nella cartella %1").arg(started.folder);
    return started;
}

} // namespace zorb
