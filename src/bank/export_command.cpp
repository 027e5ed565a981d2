#include "bank/export_command.h"

#include "app/grid_menu.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "bank/export_file.h"
#include "platform/dialogs.h"
#include "platform/file_name.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFileInfo>

namespace zorb {

namespace {

// The comment that opens a journal: which register, and what of it the read listed.
QString headingOf(const QString& bankFile, const RegisterQuery& query) {
    QString what;
    if (!query.needle.isEmpty())
        what = QStringLiteral("ricerca \"") + fromWindows1252(query.needle).trimmed() +
               QLatin1Char('"');
    else
        what = query.startKey.isEmpty() ? QStringLiteral("tutti i movimenti")
                                        : QStringLiteral("i movimenti");
    if (!query.startKey.isEmpty())
        what += QStringLiteral(" dal ") + displayDateOf(query.startKey);
    return QStringLiteral("Conto corrente ") + printableName(bankFile) + QStringLiteral(": ") +
           what;
}

} // namespace

void exportCommand(MainWindow& w) {
    SharedState& s = w.state;
    if (s.fileMode != 0) {
        showMessage(w, QStringLiteral("Il conto si esporta in modo Banca !"));
        return;
    }
    if (!s.listedQuery) {
        showMessage(w, QStringLiteral("Leggi prima il conto, poi Esporta !"));
        return;
    }
    // What the grid lists now: a read while the dialog is open must not change what is written.
    const QByteArray bytes = s.listedBytes;
    const RegisterQuery query = *s.listedQuery;
    const QString bankFile = s.bankFileName;
    const QString suggested = QDir::current().filePath(
        QFileInfo(defaultExportName(bankFile, ExportKind::Journal)).fileName());
    const QString chosen = w.dialogs.chooseFileToSave(
        QStringLiteral("Esporta"), suggested,
        QStringLiteral("Journal per hledger e ledger (*.journal);;CSV (*.csv)"));
    if (chosen.isEmpty())
        return;
    const ExportContent content =
        exportContent(exportKindOfName(chosen), bankFile, bytes, query, headingOf(bankFile, query));
    if (!content.failure.isEmpty()) {
        showMessage(w, content.failure);
        return;
    }
    const WriteOutcome written = writeExport(w.clock, chosen, bankFile, content.bytes);
    if (!written.failure.isEmpty()) {
        showFailure(w, written.failure);
        return;
    }
    showNotice(w, QStringLiteral("%1 movimenti esportati in %2")
                      .arg(content.movements)
                      .arg(printableName(QFileInfo(chosen).fileName())));
}

void connectExportCommand(MainWindow& w) {
    addGridCommand(w, QStringLiteral("Esporta…"), {QKeySequence(Qt::CTRL | Qt::Key_E)}, 60,
                   [&w] { exportCommand(w); });
}

} // namespace zorb
