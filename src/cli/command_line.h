#pragma once

#include <QStringList>

namespace zorb {

// What the command line asks for. No option starts the window.
struct CommandLine {
    enum class Action { Window, Help, Version, Import, Export, Wrong };
    Action action = Action::Window;
    QString statement; // --import
    QString bankFile;  // --into; empty for the first bank file of zorb.cfg; --export's register
    bool dryRun = false;
    QString exportFormat; // --export: "journal" or "csv"
    QString exportOut;    // --export: the file written, "-" standard output, empty the default
    QString folder;       // the window's: zorb DIR
    bool demo = false;    // the window's: zorb --demo
    QString wrong;        // for Wrong: what is wrong, in Italian
};

// The arguments after the program's name. Any of the command's options makes the whole line
// the command's, read strictly; without them the line is the window's: a folder, --demo, and
// the toolkit's options ("-style fusion"), which are left to it.
CommandLine commandLineOf(const QStringList& arguments);

// What --help prints.
QString helpText();
// What --version prints.
QString versionText();

} // namespace zorb
