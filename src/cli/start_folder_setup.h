#pragma once

#include "cli/start_folder.h"

namespace zorb {

class Clock;

// What the program finds at start: the current directory, the environment, the disk.
StartPlace startPlaceOf(const QString& folderArgument, bool demo);

// Makes what the folder needs (a demo's new folder: the one it made) and makes it the current
// directory; a failure is said in Italian in `failure`.
struct StartedFolder {
    QString folder;
    QString failure;
};
StartedFolder enterStartFolder(const StartFolder& start, Clock& clock);

} // namespace zorb
