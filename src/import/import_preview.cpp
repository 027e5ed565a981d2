#include "import/import_preview.h"

#include "app/file_watch.h"
#include "app/grid_menu.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "bank/register_read.h"
#include "bank/report_lines.h"
#include "history/version_commands.h"
#include "import/balance_check.h"
#include "import/import_summary.h"
#include "import/statement_import.h"
#include "platform/dialogs.h"
#include "platform/file_name.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace zorb {

namespace {

// The values are the grid's column numbers, so their order must stay that of previewColumns.
enum PreviewColumn { lineColumn, dateColumn, causaleColumn, amountColumn, stateColumn };

// As wide as the register's columns together, which the grid shows without scrolling.
constexpr GridColumn previewColumns[] = {
    {600, 1, "Riga"},       {800, 2, "Data"},   {3190, 0, "Causale"},
    {1150, 1, "Movimento"}, {2040, 0, "Stato"},
};

// The statement's first row is the grid's second: the first holds the title.
constexpr int firstRow = 2;

// A row whose date could not be read gets an empty cell.
QString shortDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// These are the two states in which isImported looks at the switch. The two functions must agree,
// or a row would show a box that does nothing.
bool switchable(const PlannedRow& row) {
    return row.state == PlannedState::New || row.state == PlannedState::MaybePresent;
}

// The state as the grid shows it: a row the user may switch shows whether it goes in.
QString stateCell(const PlannedRow& row, bool switched) {
    // The box shows the outcome, not the switch: left alone, a new row reads "[x] nuovo" and a
    // doubtful one "[ ] forse presente".
    const QString state = plannedStateText(row);
    if (!switchable(row))
        return state;
    return (isImported(row, switched) ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + state;
}

// The bank's balance beside the register's after the import, the difference in red.
void showBalanceCheck(GridModel& cells, int row, const BalanceCheck& check,
                      const AmountTexts& shown) {
    const QString day = shortDate(check.date);
    cells.setCell(row, causaleColumn, QStringLiteral("SALDO BANCA AL ") + day);
    cells.setCell(row, amountColumn, shown(check.bankLire));
    cells.setCell(row + 1, causaleColumn, QStringLiteral("SALDO REGISTRO AL ") + day);
    cells.setCell(row + 1, amountColumn, shown(check.registerLire));
    // Agreement fills two rows; only a disagreement uses the third, for the difference.
    if (check.agree) {
        cells.setCell(row + 1, stateColumn, QStringLiteral("i saldi concordano"));
        return;
    }
    cells.setCell(row + 1, stateColumn, QStringLiteral("i saldi NON concordano"));
    cells.setCell(row + 2, causaleColumn, QStringLiteral("DIFFERENZA"));
    cells.setCell(row + 2, amountColumn, shown(check.difference()));
    for (const int c : {causaleColumn, amountColumn})
        cells.setCellWarning(row + 2, c);
    cells.setCellWarning(row + 1, stateColumn);
}

// The statement of the pending import, as its rows stand now.
void showPreview(MainWindow& w) {
    const SharedState& s = w.state;
    // Dereferenced without a test: callers must have set or checked pendingImport first.
    const SharedState::PendingImport& pending = *s.pendingImport;
    const Statement& statement = pending.preview.statement;
    const ImportPlan& plan = pending.preview.plan;
    Grid& grid = *w.Grid1;
    GridModel& cells = grid.cells();
    grid.setColumns(previewColumns);
    grid.clearBody();
    // With 30 rows the statement takes grid rows 2 to 31, row 32 stays blank, 33 to 35 hold the
    // balances and their difference, and setRows gets 37. Up to 13 rows the minimum of 20 applies.
    const int rows = int(statement.rows.size());
    // A blank row, then the balances and their difference.
    grid.setRows(std::max(20, firstRow + rows + 5));

    cells.setCell(1, causaleColumn,
                  QStringLiteral("Estratto ") + QFileInfo(pending.statementFile).fileName() +
                      QStringLiteral(" (") + statement.layout + QLatin1Char(')'));
    cells.setCell(1, stateColumn, QStringLiteral("in ") + pending.bankFile);
    const AmountTexts shown(s.euroMode == 1);
    for (int i = 0; i < rows; ++i) {
        const StatementRow& row = statement.rows[i];
        const PlannedRow& planned = plan.rows[i];
        const int r = firstRow + i;
        cells.setCell(r, lineColumn, QString::number(row.line));
        cells.setCell(r, dateColumn, shortDate(row.date));
        cells.setCell(r, causaleColumn, shownCausale(row, planned).trimmed());
        // A complete record shows its own amount. Without one the statement's cents are first
        // turned into lire, the unit the formatter takes: 100 cents give lirePerEuro lire. An
        // Error row without a record stays blank, because its cents are set to 0 and not read.
        if (planned.record.size() == recordLength)
            cells.setCell(r, amountColumn, shown(amountOf(planned.record)));
        else if (row.kind != StatementRow::Kind::Error)
            cells.setCell(r, amountColumn, shown(double(row.cents) * s.lirePerEuro / 100));
        cells.setCell(r, stateColumn, stateCell(planned, pending.switched.value(i)));
    }
    // The check is given the switches, and each flip redraws the preview, so the comparison
    // follows the user's choices. When there is no check to show, the rows under the statement
    // stay empty.
    if (const std::optional<BalanceCheck> check =
            balanceCheck(pending.preview.registerFile, statement, plan, pending.switched))
        showBalanceCheck(cells, firstRow + rows + 1, *check, shown);
    fitGrid(w);
}

// Shows the preview again where the user was looking.
void showPreviewInPlace(MainWindow& w) {
    Grid& grid = *w.Grid1;
    // The position is read before showPreview, which clears the body and sets the row count again,
    // and put back afterwards.
    const int top = grid.topRow();
    const int row = grid.row();
    const int col = grid.col();
    showPreview(w);
    grid.setTopRow(top);
    grid.setRow(row);
    grid.setCol(col);
}

// Tells the user about the refusal itself, so callers only have to return.
bool inBankMode(MainWindow& w) {
    if (w.state.fileMode == 0)
        return true;
    showMessage(w, QStringLiteral("Gli estratti conto si importano in modo Banca !"));
    return false;
}

} // namespace

// Nothing in the shared state changes until the new preview has been built without a failure, so a
// refused file leaves an earlier pending import in place.
void previewStatement(MainWindow& w, const QString& statementFile) {
    SharedState& s = w.state;
    if (!inBankMode(w))
        return;
    if (s.bankFileName.isEmpty()) {
        showNotice(w, QStringLiteral("NON hai scelto il file !"));
        return;
    }
    if (hasControlCharacter(statementFile)) {
        showFailure(w, QStringLiteral("Il nome del file ha caratteri di controllo, non lo apro !"));
        return;
    }
    ImportPreview preview = previewImport(statementFile, s.bankFileName);
    if (!preview.failure.isEmpty()) {
        showFailure(w, preview.failure);
        return;
    }
    // The size has to be taken now: the braces below are evaluated left to right, so preview has
    // already been moved from when the list of switches is made.
    const qsizetype rows = preview.plan.rows.size();
    const ImportCounts counts = importCounts(preview.plan);
    s.endGridViews();
    s.pendingImport = SharedState::PendingImport{statementFile, s.bankFileName, std::move(preview),
                                                 QList<bool>(rows, false)};
    showPreview(w);
    // A new preview starts at its title row, unlike a redraw, which keeps the user's place.
    w.Grid1->setTopRow(1);
    focusGrid(w);
    showNotice(w, stateCountsText(counts) + QStringLiteral(": Salva per importare !"));
}

void chooseStatement(MainWindow& w) {
    if (!inBankMode(w))
        return;
    const QString file = w.dialogs.chooseFile(
        QStringLiteral("Importa estratto conto"), QDir::currentPath(),
        QStringLiteral(
            "Estratti conto (*.csv *.CSV *.tsv *.txt *.xlsx *.XLSX *.xml *.XML *.ofx *.OFX "
            "*.qfx *.QFX *.sta *.STA *.940 *.mt940);;Tutti i file (*)"));
    if (!file.isEmpty())
        previewStatement(w, file);
}

void previewDroppedFiles(MainWindow& w, const QStringList& files) {
    if (files.size() != 1) {
        showMessage(w, QStringLiteral("Trascina un solo estratto conto alla volta !"));
        return;
    }
    previewStatement(w, files.front());
}

bool isStatementFile(const QString& name) {
    const qint64 size = regularFileSize(name);
    if (size <= 0 || size > maxStatementBytes)
        return false;
    QByteArray bytes;
    if (readWholeFile(name, bytes) != FileReading::Read || isBankFile(bytes))
        return false;
    // One whose format's library is missing is a statement still: its preview says so.
    const StatementReading reading = statementOfFile(name);
    return reading.failure.isEmpty() || !reading.missingLibrary.isEmpty();
}

void previewClicked(MainWindow& w) {
    SharedState& s = w.state;
    if (!s.pendingImport)
        return;
    SharedState::PendingImport& pending = *s.pendingImport;
    // Grid row 2 is statement row 0. The title row gives -1, and the rows under the statement give
    // the row count or more, so the test below turns both away.
    const int i = w.Grid1->row() - firstRow;
    if (i < 0 || i >= pending.preview.plan.rows.size())
        return;
    const PlannedRow& planned = pending.preview.plan.rows[i];
    // An Error row answers a click in whichever column; the other rows react only in the state
    // column, and only when switchable.
    if (planned.state == PlannedState::Error) {
        showFailure(w, QStringLiteral("Riga %1 dell'estratto: %2 !")
                           .arg(pending.preview.statement.rows[i].line)
                           .arg(planned.error));
        return;
    }
    if (w.Grid1->col() != stateColumn || !switchable(planned))
        return;
    pending.switched[i] = !pending.switched[i];
    showPreviewInPlace(w);
}

void importPreviewed(MainWindow& w) {
    SharedState& s = w.state;
    if (!s.pendingImport)
        return;
    const SharedState::PendingImport& pending = *s.pendingImport;
    const ImportCounts counts = importCounts(pending.preview.plan, pending.switched);
    if (counts.imported() == 0) {
        showMessage(w, QStringLiteral("Nessun movimento da importare !"));
        return;
    }
    if (!w.dialogs.askYesNo(s.appTitle, importQuestionText(counts, pending.bankFile),
                            DialogIcon::None))
        return;
    // A copy, because resetting pendingImport below destroys the string that pending refers to,
    // while the name is still needed for the messages.
    const QString bankFile = pending.bankFile;
    const ImportWrite written = writeImport(w.clock, bankFile, pending.preview, pending.switched);
    // An unchanged file with a failure keeps the preview and its switches, so the user can try
    // again. An unchanged file without one means that no row was left to write.
    if (!written.outcome.changed) {
        if (!written.outcome.failure.isEmpty()) {
            showFailure(w, written.outcome.failure);
            return;
        }
        // Saved meanwhile, here or elsewhere: the preview shows them as there.
        showNotice(w, QStringLiteral("I movimenti sono gia' tutti in ") + bankFile +
                          QStringLiteral(" !"));
        previewAgain(w);
        return;
    }
    // The rows are filed, so the pending import has to go, or another save would start from it
    // again. The reference pending dangles from here on; only copies are used below.
    s.pendingImport.reset();
    noteChangedFile(w, bankFile);
    // A changed file can still carry a failure, which is told before any success. Otherwise the
    // number written is compared with the number the user agreed to, as fewer rows may have gone
    // in.
    if (!written.outcome.failure.isEmpty())
        showFailure(w, written.outcome.failure);
    else if (written.imported != counts.imported())
        showNotice(w, QStringLiteral("Importati %1 movimenti in %2, gli altri erano gia' "
                                     "stati salvati !")
                          .arg(written.imported)
                          .arg(bankFile));
    else
        showNotice(
            w,
            QStringLiteral("Importati %1 movimenti in %2 !").arg(written.imported).arg(bankFile));
    s.readAllOnce = 1;
    readCommand(w);
}

void previewAgain(MainWindow& w) {
    SharedState& s = w.state;
    if (!s.pendingImport)
        return;
    SharedState::PendingImport& pending = *s.pendingImport;
    // Both names come from the pending import, not from the bank file now in use, so the statement
    // stays set against the register it was previewed for.
    ImportPreview preview = previewImport(pending.statementFile, pending.bankFile);
    if (!preview.failure.isEmpty()) {
        s.pendingImport.reset();
        showFailure(w, preview.failure);
        listShownAgain(w);
        return;
    }
    // The statement itself may have changed: switches are kept only for the same rows.
    if (preview.statement.rows != pending.preview.statement.rows)
        pending.switched = QList<bool>(preview.plan.rows.size(), false);
    // Moved in only after the comparison above, which needs the old rows.
    pending.preview = std::move(preview);
    showPreviewInPlace(w);
}

void leavePreview(MainWindow& w) {
    // Doing nothing without a pending import is what lets this run on commands given at any time.
    if (!w.state.pendingImport)
        return;
    w.state.pendingImport.reset();
    listShownAgain(w);
}

void connectImportPreview(MainWindow& w) {
    addGridCommand(w, QStringLiteral("Importa estratto conto…"),
                   {QKeySequence(Qt::CTRL | Qt::Key_I)}, 48, [&w] { chooseStatement(w); });
    // The window is the context object of both connections, so they end with it and the captured
    // reference is not used after that.
    QObject::connect(&w, &MainWindow::filesDropped, &w,
                     [&w](const QStringList& files) { previewDroppedFiles(w, files); });
    QObject::connect(w.Grid1, &Grid::clicked, &w, [&w] { previewClicked(w); });
    onEveryCommand(w, w.Command22, [&w] { leavePreview(w); });
}

} // namespace zorb
