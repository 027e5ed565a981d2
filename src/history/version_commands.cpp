/*
 * Undoes, redoes, lists and restores the kept versions of one file: the last one noted as changed
 * or, failing that, the one chosen in the current mode. Undo and redo work out a move from the
 * stored versions, ask the user, then share with restore a single rewrite under the folder's lock,
 * which keeps the replaced content as a version. The list is drawn in the main grid, and
 * versionListFile and versionListSequences tie its rows to versions until the list is left.
 */
#include "history/version_commands.h"

#include "app/file_watch.h"
#include "app/grid_menu.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "config/configuration.h"
#include "history/version_history.h"
#include "history/version_store.h"
#include "platform/dialogs.h"
#include "platform/folder_lock.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/whole_file.h"
#include "text/notebook_lines.h"

#include <QFileInfo>

#include <algorithm>

namespace zorb {

namespace {

// The order matters: listVersions fills these columns by their positions, 0 to 4.
constexpr GridColumn listColumns[] = {
    {500, 1, "Num"}, {800, 2, "Data"}, {600, 2, "Ora"}, {4480, 0, "Modifica"}, {1400, 1, "Record"},
};

QString shownName(const QString& file) {
    return QFileInfo(file).fileName();
}

// The pointer leads into the given versions and is good only while they live unchanged; null when
// no version has that number.
const Version* versionNumbered(const FileVersions& versions, qint64 sequence) {
    const auto found =
        std::find_if(versions.versions.begin(), versions.versions.end(),
                     [sequence](const Version& v) { return v.sequence == sequence; });
    return found == versions.versions.end() ? nullptr : &*found;
}

// Keeps just what undoMove and redoMove decide from, in the stored order, oldest first.
QList<VersionStep> stepsOf(const FileVersions& versions) {
    QList<VersionStep> steps;
    for (const Version& v : versions.versions)
        steps.append({v.sequence, v.kind, v.undoes});
    return steps;
}

// Records of a register (its movements), lines of any other file.
qint64 recordsOf(QByteArrayView content) {
    // One record of a register is not a movement: a file of 5 records counts 4.
    if (isBankFile(content))
        return recordCount(content.size()) - 1;
    return lineCount(content);
}

// The file changed: the program and the grid follow it.
void showChangedFile(MainWindow& w, const QString& file) {
    const SharedState& s = w.state;
    // The configuration is tested first, since it is loaded rather than listed. A file that is
    // neither it nor the one chosen in the current mode leaves the screen alone.
    if (file == QLatin1String(configurationFileName))
        loadConfiguration(w);
    else if (file == (s.fileMode == 0 ? s.bankFileName : s.textFileName))
        listShownAgain(w);
}

// Whether the file holds what the program's last change of it wrote.
bool changedElsewhere(const QString& file, const FileVersions& versions) {
    // Without versions there is no earlier write to compare with, so no warning is due.
    if (versions.versions.isEmpty())
        return false;
    QByteArray bytes;
    // A file that cannot be read counts as empty, so one deleted by another program is reported as
    // changed unless the last write left it empty.
    if (readWholeFile(file, bytes) != FileReading::Read)
        bytes.clear();
    return contentDigest(bytes) != versions.versions.back().after;
}

// The file the commands act on; none, and the user told so, before any file is chosen.
QString versionedFileOrSay(MainWindow& w) {
    const QString file = versionedFile(w);
    if (file.isEmpty())
        showNotice(w, QStringLiteral("NON hai scelto il file !"));
    return file;
}

enum class Move { Undo, Redo };

// Depends on the versions alone, so moveInHistory can work it out again under the lock and compare
// it with the move the user agreed to.
std::optional<HistoryMove> moveOf(Move move, const FileVersions& versions) {
    const QList<VersionStep> steps = stepsOf(versions);
    return move == Move::Undo ? undoMove(steps) : redoMove(steps);
}

// Gives the file the content of version `restored` in one rewrite under its folder's lock,
// the content it had kept as a version first. Answers whether it was written.
bool restoreUnderLock(MainWindow& w, const QString& file, qint64 restored, const VersionNote& note,
                      const std::function<bool(const FileVersions&)>& stillSo) {
    // Held until the function returns, so reading the versions, keeping the current content and
    // writing the new one all happen under the same lock.
    const FolderLock lock(file, w.clock);
    if (!lock.mayWrite()) {
        showFailure(w, lock.failureText(file));
        return false;
    }
    // Read again under the lock: the caller's versions date from before its question, and another
    // program may have added some while the user was answering.
    const FileVersions versions = versionsOf(file);
    if (!stillSo(versions)) {
        showFailure(w, QStringLiteral("Le versioni di ") + shownName(file) +
                           QStringLiteral(" sono cambiate nel frattempo, riprova !"));
        return false;
    }
    QString failure;
    // The wanted content is rebuilt before the file is touched, so a damaged version costs nothing
    // but a message.
    const std::optional<QByteArray> content = versionContent(versions, restored, failure);
    if (!content) {
        showFailure(w, failure);
        return false;
    }
    QByteArray current;
    // This content becomes the kept version; if it cannot be read it cannot be kept, and the file
    // is not rewritten.
    if (const QString unreadable = readBeforeChange(file, current, true); !unreadable.isEmpty()) {
        showFailure(w, unreadable);
        return false;
    }
    const WriteOutcome written =
        replaceKeepingVersion(w.clock, lock, file, current, *content, note);
    // A failure can come with a changed file. The message is shown, but the file is still noted
    // and the answer is still true, so the caller refreshes the screen.
    if (!written.failure.isEmpty())
        showFailure(w, written.failure);
    if (written.changed)
        noteChangedFile(w, file);
    return written.changed;
}

void moveInHistory(MainWindow& w, Move move) {
    SharedState& s = w.state;
    const QString file = versionedFileOrSay(w);
    if (file.isEmpty())
        return;
    const FileVersions versions = versionsOf(file);
    const std::optional<HistoryMove> next = moveOf(move, versions);
    // A move names two versions: `change` is the one whose description and time the user is asked
    // about, `restored` the one whose content is written.
    const Version* change = next ? versionNumbered(versions, next->change) : nullptr;
    // A damaged newer version may be a change the move would take back unseen with this one.
    const auto newestDamaged = std::max_element(versions.damaged.begin(), versions.damaged.end());
    // With a move that restores version 7, damage in version 4 is no obstacle, while damage in
    // version 9 stops it. With no move at all, any damaged version stops here, so the user is not
    // told that there is nothing to undo.
    if (newestDamaged != versions.damaged.end() && (!next || *newestDamaged >= next->restored)) {
        showFailure(w, QStringLiteral("La versione n. %1 di %2 e' danneggiata, non la uso !")
                           .arg(*newestDamaged)
                           .arg(shownName(file)));
        return;
    }
    // Null both when there is no move and when the version it names is not among those read.
    if (!change) {
        showMessage(w, (move == Move::Undo ? QStringLiteral("Non c'e' nulla da annullare in ")
                                           : QStringLiteral("Non c'e' nulla da ripetere in ")) +
                           shownName(file) + QStringLiteral(" !"));
        return;
    }
    // The three texts are put in by one arg call, so a "%1" inside a file name or description is
    // left as it is.
    const QString what = QStringLiteral("%1 (%2, ore %3)")
                             .arg(shownName(file), change->description,
                                  change->time.toString(QStringLiteral("hh:mm")));
    QString question =
        move == Move::Undo
            ? QStringLiteral("Vuoi annullare l'ultima modifica di ") + what + QStringLiteral(" ?")
            : QStringLiteral("Vuoi ripetere la modifica di ") + what + QStringLiteral(" ?");
    // Only a warning: if the user goes on, the other program's content is what the rewrite keeps
    // as a version, so it can be restored.
    if (changedElsewhere(file, versions))
        question += QStringLiteral("\nAttenzione: il file e' stato cambiato da un altro "
                                   "programma dopo l'ultima modifica di zorb.");
    if (!w.dialogs.askYesNo(s.appTitle, question, DialogIcon::None))
        return;
    // An undo records the number of the change it takes back, a redo the number of the version it
    // puts back. Later moves are worked out from these links, so the two must not be swapped.
    const VersionNote note = move == Move::Undo
                                 ? VersionNote{QStringLiteral("annullato: ") + change->description,
                                               VersionKind::Undo, next->change}
                                 : VersionNote{QStringLiteral("ripetuto: ") + change->description,
                                               VersionKind::Redo, next->restored};
    // The move must come out the same under the lock. If a version was added during the question,
    // the last change may be another one, and nothing is written.
    const bool written =
        restoreUnderLock(w, file, next->restored, note,
                         [&](const FileVersions& now) { return moveOf(move, now) == next; });
    if (!written)
        return;
    showNotice(w, move == Move::Undo ? QStringLiteral("Modifica annullata !")
                                     : QStringLiteral("Modifica ripetuta !"));
    showChangedFile(w, file);
}

} // namespace

QString versionedFile(const MainWindow& w) {
    const SharedState& s = w.state;
    // The last change wins over the open file: after the configuration is saved, undo acts on
    // zorb.cfg even with a register on the screen.
    if (!s.lastChangedFile.isEmpty())
        return s.lastChangedFile;
    return s.fileMode == 0 ? s.bankFileName : s.textFileName;
}

void noteChangedFile(MainWindow& w, const QString& file) {
    w.state.lastChangedFile = file;
}

void undoCommand(MainWindow& w) {
    // The list is left first, even if the move is then declined: after a move its rows would no
    // longer match the history.
    leaveVersionList(w);
    moveInHistory(w, Move::Undo);
}

void redoCommand(MainWindow& w) {
    leaveVersionList(w);
    moveInHistory(w, Move::Redo);
}

void listVersions(MainWindow& w) {
    SharedState& s = w.state;
    const QString file = versionedFileOrSay(w);
    if (file.isEmpty())
        return;
    const FileVersions versions = versionsOf(file);
    if (versions.versions.isEmpty()) {
        showMessage(w, QStringLiteral("Non ci sono versioni di ") + shownName(file) +
                           QStringLiteral(" !"));
        return;
    }
    // Runs parallel to versions.versions, one entry for each at the same index, empty where the
    // content could not be rebuilt.
    const QList<std::optional<QByteArray>> contents = versionContents(versions);
    // Other views are ended before their columns and cells are overwritten.
    s.endGridViews();
    Grid& grid = *w.Grid1;
    GridModel& cells = grid.cells();
    grid.setColumns(listColumns);
    grid.clearBody();
    const int count = int(versions.versions.size());
    // At least 20 rows, with room below a longer list: 3 versions give 20 rows, 15 give 22.
    grid.setRows(std::max(20, count + 7));
    // Row 1 holds the title, so the versions start at row 2.
    cells.setCell(1, 3, QStringLiteral("Versioni di ") + shownName(file));
    s.versionListFile = file;
    s.versionListSequences.clear();
    for (int i = 0; i < count; ++i) {
        // Newest first: with 3 versions, row 2 shows index 2 and row 4 shows index 0.
        const Version& v = versions.versions[count - 1 - i];
        const std::optional<QByteArray>& content = contents[count - 1 - i];
        const int r = 2 + i;
        cells.setCell(r, 0, QString::number(v.sequence));
        cells.setCell(r, 1, v.time.toString(QStringLiteral("dd/MM/yy")));
        cells.setCell(r, 2, v.time.toString(QStringLiteral("hh:mm")));
        // A version holds the content from before the change it describes, hence "prima di".
        cells.setCell(r, 3, QStringLiteral("prima di: ") + v.description);
        if (content)
            cells.setCell(r, 4, QString::number(recordsOf(*content)));
        else
            cells.setCell(r, 4, QStringLiteral("danneggiata"));
        // Appended in row order, so row r belongs to index r - 2; restoreVersion counts on it.
        s.versionListSequences.append(v.sequence);
    }
    grid.setTopRow(1);
    fitGrid(w);
    focusGrid(w);
    if (!versions.damaged.isEmpty())
        showFailure(w, QStringLiteral("%1 versioni di %2 sono danneggiate !")
                           .arg(versions.damaged.size())
                           .arg(shownName(file)));
    showNotice(w, QStringLiteral("Click su una versione e Ripristina !"));
}

void restoreVersion(MainWindow& w) {
    SharedState& s = w.state;
    // The title row gives -1 and the blank rows below the list give an index past its end; both
    // are refused.
    const int i = w.Grid1->row() - 2;
    if (s.versionListFile.isEmpty() || i < 0 || i >= s.versionListSequences.size()) {
        showMessage(w, QStringLiteral("Scegli prima una versione con Versioni… !"));
        return;
    }
    // Copied out of the state, as the name is needed after the state is cleared below.
    const QString file = s.versionListFile;
    const qint64 sequence = s.versionListSequences[i];
    const QString when =
        w.Grid1->textMatrix(i + 2, 1) + QLatin1Char(' ') + w.Grid1->textMatrix(i + 2, 2);
    if (!w.dialogs.askYesNo(s.appTitle,
                            QStringLiteral("Vuoi ripristinare la versione di %1 del %2 ?")
                                .arg(shownName(file), when),
                            DialogIcon::None))
        return;
    // Only a description is given, neither a kind nor an undone version, unlike the notes of undo
    // and redo.
    const VersionNote note{QStringLiteral("ripristinata la versione del ") + when};
    const bool written =
        restoreUnderLock(w, file, sequence, note, [sequence](const FileVersions& now) {
            // It is enough that the version still exists: versions added during the question do
            // not change what it holds, so they do not stop a restore.
            return versionNumbered(now, sequence) != nullptr;
        });
    if (!written)
        return;
    // Marks the list as left: another "Ripristina" is refused until the versions are listed again.
    s.versionListFile.clear();
    showNotice(w, QStringLiteral("Versione ripristinata !"));
    showChangedFile(w, file);
}

void leaveVersionList(MainWindow& w) {
    SharedState& s = w.state;
    // With no list open this does nothing, so it can be run for commands that have nothing to do
    // with versions.
    if (s.versionListFile.isEmpty())
        return;
    // Cleared before the grid is drawn again, so a call that came back here meanwhile would return
    // at once.
    s.versionListFile.clear();
    s.versionListSequences.clear();
    listShownAgain(w);
}

void connectVersionCommands(MainWindow& w) {
    addGridCommand(w, QStringLiteral("Annulla"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, 49,
                   [&w] { undoCommand(w); });
    addGridCommand(
        w, QStringLiteral("Ripeti"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, 50,
        [&w] { redoCommand(w); });
    addGridCommand(w, QStringLiteral("Versioni…"), {}, 51, [&w] { listVersions(w); });
    addGridCommand(w, QStringLiteral("Ripristina"), {}, 52, [&w] { restoreVersion(w); });
    // Ties leaving the list to the program's commands, so that version rows are not taken for
    // records of the file.
    onEveryCommand(w, nullptr, [&w] { leaveVersionList(w); });
}

} // namespace zorb
