#pragma once

#include <QByteArray>
#include <QString>

namespace zorb {

// What kind of entry a path is on disk.
enum class EntryKind { Missing, Folder, Other };

// What the program finds when the window is to start.
struct StartPlace {
    QString currentDir;               // absolute
    bool currentHasConfig = false;    // a zorb.cfg in it
    QString home;                     // $HOME
    QString dataHome;                 // $XDG_DATA_HOME as set (a relative one is ignored)
    bool dataFolderHasConfig = false; // a zorb.cfg in the data folder's zorb/
    QString folderArgument;           // zorb DIR
    EntryKind argumentKind = EntryKind::Missing; // what DIR is
    bool demo = false;                           // zorb --demo
};

// Where the window works and what must be made there first.
struct StartFolder {
    enum class Make {
        Nothing,    // the folder is there: used as it is
        Folder,     // the folder alone, created when missing
        FirstStart, // the folder when missing, with zorb.cfg, an empty register and a notebook
        Demo,       // a new folder inside `folder`, given the demo files
    };
    QString folder = {};
    Make make = Make::Nothing;
    QString wrong = {}; // in Italian: the window does not start
};

StartFolder startFolderOf(const StartPlace& place);

// ${XDG_DATA_HOME:-~/.local/share}: the folder of the user's data; empty without a home.
QString dataFolderOf(const QString& home, const QString& dataHome);

// The files of a first start: zorb.cfg naming the register and the notebook.
inline constexpr char firstRegisterName[] = "conto.dat";
inline constexpr char firstNotebookName[] = "note.txt";
QByteArray firstConfiguration();

// The name of the n-th demo folder (from 1).
QString demoFolderName(int n);

} // namespace zorb
