#pragma once

#include <QString>

namespace zorb {

class MainWindow;

// The file "Annulla", "Ripeti" and "Versioni…" act on: the one this window changed last,
// else the file of the mode.
QString versionedFile(const MainWindow& w);

// Each change a command of the window makes tells which file it changed.
void noteChangedFile(MainWindow& w, const QString& file);

// "Annulla" (Ctrl+Z): after the question, the file gets back its content before the newest
// change not taken back; "Ripeti" (Ctrl+Shift+Z, Ctrl+Y) brings back the newest one taken
// back. Each is a change of its own, kept as a version, and the listing is made again.
void undoCommand(MainWindow& w);
void redoCommand(MainWindow& w);

// "Versioni…": the versions of the file in the grid, newest first; "Ripristina" makes the one
// picked the file's content, itself a change that can be taken back.
void listVersions(MainWindow& w);
void restoreVersion(MainWindow& w);

// Any other command: the grid lists the file again.
void leaveVersionList(MainWindow& w);

void connectVersionCommands(MainWindow& w);

} // namespace zorb
