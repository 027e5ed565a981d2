#pragma once

#include <QStringList>

namespace zorb {

// The help texts by number: 71 entries, 1 to 47 those of the window, 48 to 60 those of the grid
// menu (59 unused), the rest empty.
QStringList initialHelpTexts();

// Height in twips of the help line for a text: one line of 240 per 43 characters, plus one.
int helpLineHeight(const QString& text);

} // namespace zorb
