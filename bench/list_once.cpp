#include "app/main_window.h"
#include "app/wiring.h"
#include "platform/application_setup.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "text/text_file.h"
#include "window_once.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>

#include <cstdio>
#include <cstring>

// Starts the program's window on the bank file given and switches it to the notebooks, as a
// click on "Banca" does; with a notebook given, lists it whole once ("Leggi") and exits.
// With --peak-memory it prints the most resident memory the process has held, in KiB: without
// a notebook, what the window holds with nothing listed.

int main(int argc, char** argv) {
    const bool peakMemory = argc > 1 && std::strcmp(argv[1], "--peak-memory") == 0;
    const int given = argc - 1 - int(peakMemory);
    if (given < 1 || given > 2) {
        std::fprintf(stderr, "usage: %s [--peak-memory] BANKFILE [NOTEBOOK]\n", argv[0]);
        return 2;
    }
    const char* bankFileArgument = argv[1 + int(peakMemory)];
    const char* notebookArgument = given == 2 ? argv[2 + int(peakMemory)] : nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    // Taken before the current directory changes, so that relative names still hold.
    const QString bankFile = QFileInfo(QString::fromLocal8Bit(bankFileArgument)).absoluteFilePath();
    const QString notebook =
        notebookArgument ? QFileInfo(QString::fromLocal8Bit(notebookArgument)).absoluteFilePath()
                         : QString();
    if (!isBankFileWithMovements(bankFile)) {
        std::fprintf(stderr, "%s: not a bank file with movements\n", bankFileArgument);
        return 1;
    }
    // A missing notebook would be offered for creation in a box.
    if (notebookArgument && !QFileInfo(notebook).isFile()) {
        std::fprintf(stderr, "%s: no such notebook\n", notebookArgument);
        return 1;
    }

    const WindowOnce once(bankFile);
    zorb::MainWindow* const window = once.window();
    if (!window)
        return 1;
    zorb::wireWindow(*window);
    emit window->Label3->clicked();
    QApplication::processEvents();
    if (window->state.fileMode != 1) {
        std::fprintf(stderr, "the window did not switch to the notebooks\n");
        return 1;
    }
    if (notebookArgument) {
        window->state.textFileName = notebook;
        zorb::openTextFile(*window);
        window->Command1->click();
        QApplication::processEvents();
        if (window->Grid1->rows() <= 20 && window->Grid1->textMatrix(2, 0).isEmpty()) {
            std::fprintf(stderr, "%s: nothing was listed\n", notebookArgument);
            return 1;
        }
    }
    return peakMemory ? printPeakMemory() : 0;
}
