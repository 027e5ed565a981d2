#pragma once

class QString;

namespace zorb {

class MainWindow;
struct FileSignature;

// Watches the file the grid lists, so that a change another program makes to it is shown at
// once: a green notice names the file and the listing is made again. A change this program
// made itself says nothing; its own command lists the file again.
void connectFileWatch(MainWindow& w);

// The listing the grid shows, made again as it was made; nothing is printed this time.
void listShownAgain(MainWindow& w);

// Each listing tells what it read: the file, and its signature when it was opened.
void noteListedFile(MainWindow& w, const QString& name, const FileSignature& signature);

} // namespace zorb
