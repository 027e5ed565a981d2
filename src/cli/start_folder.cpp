/*
 * Decides from facts already gathered which folder the window works in and what must be made there
 * first, without looking at the disk itself. A folder argument comes first, then a current
 * directory with its own zorb.cfg, then the user's data folder; the demo skips the second.
 */
#include "cli/start_folder.h"

#include <QDir>

namespace zorb {

QString dataFolderOf(const QString& home, const QString& dataHome) {
    // A relative XDG_DATA_HOME is no data folder and is ignored, as desktops do.
    if (!dataHome.isEmpty() && QDir::isAbsolutePath(dataHome))
        return QDir::cleanPath(dataHome);
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

StartFolder startFolderOf(const StartPlace& place) {
    using Make = StartFolder::Make;
    if (!place.folderArgument.isEmpty()) {
        // A relative argument counts from the current directory: "../b" in "/home/a" gives
        // "/home/b".
        const QString folder =
            QDir::cleanPath(QDir(place.currentDir).absoluteFilePath(place.folderArgument));
        if (place.argumentKind == EntryKind::Other)
            return {folder, Make::Nothing,
                    QStringLiteral("%1 non e' una cartella").arg(place.folderArgument)};
        return {folder, place.argumentKind == EntryKind::Missing ? Make::Folder : Make::Nothing};
    }
    if (place.currentHasConfig && !place.demo)
        return {place.currentDir, Make::Nothing};
    const QString data = dataFolderOf(place.home, place.dataHome);
    if (data.isEmpty())
        return {{},
                Make::Nothing,
                QStringLiteral("non trovo la cartella dei dati (HOME e XDG_DATA_HOME non sono "
                               "impostate)")};
    // The data folder itself, not its zorb/: the demo's new folder is made beside the user's own.
    if (place.demo)
        return {data, Make::Demo};
    return {data + QStringLiteral("/zorb"),
            place.dataFolderHasConfig ? Make::Nothing : Make::FirstStart};
}

QByteArray firstConfiguration() {
    // The names follow "*" and ">", as the configuration parser expects; the other lines match no
    // rule and pass as comments.
    return QByteArrayLiteral("Zorb - configurazione\nFile di conto corrente:\n*") +
           firstRegisterName + QByteArrayLiteral("\nQuaderni di testo:\n>") + firstNotebookName +
           '\n';
}

QString demoFolderName(int n) {
    return QStringLiteral("zorb-demo-%1").arg(n);
}

} // namespace zorb
