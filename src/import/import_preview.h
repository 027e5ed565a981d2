#pragma once

#include <QString>
#include <QStringList>

namespace zorb {

class MainWindow;

// Shows the statement in the grid, set against the bank file in use, before anything is
// written: one row per statement row with its state. A red message says why when the
// statement or the register cannot be read.
void previewStatement(MainWindow& w, const QString& statementFile);

// "Importa estratto conto…": the statement chosen in a file dialog.
void chooseStatement(MainWindow& w);

// Files dropped onto the window: one statement is previewed.
void previewDroppedFiles(MainWindow& w, const QStringList& files);

// Whether the file, in bank mode, is a statement to preview rather than a register to open.
bool isStatementFile(const QString& name);

// A click on the grid while it shows a statement: on a state of a new or maybe present row
// it switches whether the row goes in; on any row it says its whole state.
void previewClicked(MainWindow& w);

// "Salva" while the grid shows a statement: after the question, files the chosen rows in
// one rewrite, then lists the register.
void importPreviewed(MainWindow& w);

// The register changed meanwhile: the statement is set against it again, the switches kept.
void previewAgain(MainWindow& w);

// Any other command: the preview ends, nothing written, and the register is listed again.
void leavePreview(MainWindow& w);

// Wires the grid menu's command, the drop, the grid's clicks and every other command's
// leaving of the preview.
void connectImportPreview(MainWindow& w);

} // namespace zorb
