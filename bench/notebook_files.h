#pragma once

#include <QByteArray>

// Phone-book lines as people keep them, mostly 35 to 50 bytes each ending with CR LF, in
// Windows-1252: surname, name, number, address and now and then a note. One line in
// searchEvery, from the first, starts with "Bianchi", which no other line holds.
QByteArray notebookBytes(int lines);
inline constexpr int searchEvery = 13;
