#include "app/main_window.h"
#include "app/wiring.h"
#include "app/zoom.h"
#include "bank/bank_file.h"
#include "bank_window.h"
#include "platform/application_setup.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/phone_handler.h"
#include "platform/printer.h"
#include "platform/serial_line.h"
#include "text/text_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

// Starts the program's window on the bank file given and switches it to the notebooks, as a
// click on "Banca" does; with a notebook given, lists it whole once ("Leggi") and exits.
// With --peak-memory it prints the most resident memory the process has held, in KiB: without
// a notebook, what the window holds with nothing listed.

namespace {

// The bank file must be one with movements: the window would ask about any other in a box
// nobody answers here.
bool isBankFileWithMovements(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && file.size() >= 50 &&
           zorb::isBankFile(file.read(zorb::recordLength));
}

} // namespace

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

    // The configuration goes elsewhere than the user's directory.
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }

    zorb::MessageBoxDialogs dialogs;
    zorb::SystemClock clock;
    zorb::SystemSerialLine serial;
    zorb::DesktopPhoneHandler phone; // never dials here
    zorb::SystemPrinter printer;
    QSettings settings(dir.filePath(QStringLiteral("zorb.ini")), QSettings::IniFormat);
    settings.setValue(QLatin1String(zorb::zoomSetting), 100);
    const auto window =
        startOnBankFile({dialogs, clock, serial, printer, phone, settings}, bankFile);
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
    if (peakMemory) {
        rusage usage{};
        if (getrusage(RUSAGE_SELF, &usage) != 0) {
            std::perror("getrusage");
            return 1;
        }
        std::printf("%ld\n", usage.ru_maxrss); // KiB on Linux
    }
    return 0;
}
