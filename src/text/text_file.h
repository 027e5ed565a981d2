#pragma once

#include <QByteArray>

namespace zorb {

class MainWindow;

// Makes state.textFileName the current notebook: names it in the title, or offers to create
// it when it is missing.
void openTextFile(MainWindow& w);

enum class NotebookRead {
    Read,
    Missing,    // offered for creation, whatever the answer
    LogMissing, // the call log, which only saving a call makes: explained in a box
    Failed,     // no file chosen, or one that cannot be read: said on the message line
};
// Reads the current notebook whole into bytes, telling the user when it cannot.
NotebookRead readNotebook(MainWindow& w, QByteArray& bytes);

} // namespace zorb
