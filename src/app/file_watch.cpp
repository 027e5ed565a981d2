#include "app/file_watch.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/register_read.h"
#include "import/import_preview.h"
#include "platform/file_signature.h"
#include "platform/link_target.h"
#include "platform/system_name.h"
#include "text/text_listing.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopedValueRollback>

namespace zorb {

namespace {

QFileSystemWatcher* watcherOf(MainWindow& w) {
    return w.findChild<QFileSystemWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

// The file and the folder its links lead to: a rewrite renames a new file into the folder,
// which the watch of the file alone (on its old inode) would miss; an append changes the file
// alone, which the folder's watch would miss.
void watch(MainWindow& w, const QString& name) {
    QFileSystemWatcher* watcher = watcherOf(w);
    if (!watcher)
        return; // a window built without its wiring watches nothing
    const QStringList watched = watcher->files() + watcher->directories();
    if (!watched.isEmpty())
        watcher->removePaths(watched);
    LinkTarget target;
    if (name.isEmpty() || !resolveLinkTarget(name, target))
        return;
    watcher->addPaths({nameOfSystem(target.folder), nameOfSystem(target.path())});
}

} // namespace

void listShownAgain(MainWindow& w) {
    SharedState& s = w.state;
    const QScopedValueRollback noPrinting(s.printerActive, 0);
    if (s.fileMode == 1) {
        listNotebookAgain(w);
        return;
    }
    s.searchText = s.listedSearchText;
    s.searchMode = s.listedSearchMode;
    const QScopedValueRollback readAll(s.readAllOnce, s.listedReadAll);
    readRegister(w);
}

namespace {

void listedFileChanged(MainWindow& w) {
    SharedState& s = w.state;
    watch(w, s.listedFile);
    const QString& shown = s.fileMode == 0 ? s.bankFileName : s.textFileName;
    if (s.listedFile.isEmpty() || s.listedFile != shown)
        return;
    const FileSignature now = signatureOf(s.listedFile);
    if (now == s.listedSignature)
        return;
    s.listedSignature = now; // one notice for each change
    if (isOwnWrite(now))
        return;
    const QString name = QFileInfo(s.listedFile).fileName();
    if (now.size < 0) {
        // Listing it now would offer to make it again, or make it.
        s.listedFile.clear();
        showFailure(w, QStringLiteral("Il file ") + name + QStringLiteral(" non c'e' piu' !"));
        return;
    }
    showNotice(w, QStringLiteral("Il file ") + name + QStringLiteral(" e' cambiato, lo rileggo !"));
    // A statement shown before its import is set against the register as it is now.
    if (s.pendingImport)
        previewAgain(w);
    else
        listShownAgain(w);
}

} // namespace

void connectFileWatch(MainWindow& w) {
    auto* watcher = new QFileSystemWatcher(&w);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, &w, [&w] { listedFileChanged(w); });
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, &w,
                     [&w] { listedFileChanged(w); });
}

void noteListedFile(MainWindow& w, const QString& name, const FileSignature& signature) {
    SharedState& s = w.state;
    if (name != s.listedFile)
        watch(w, name);
    s.listedFile = name;
    s.listedSignature = signature;
}

} // namespace zorb
