#include "platform/application_setup.h"
#include "window_once.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

// Starts the program's window on the bank file given, which reads the register once with the
// grid filled, and exits: `time zorb_read_once FILE` sits beside `time awk ... FILE`.
// With --peak-memory it prints, once the read is done, the most resident memory the process
// has held, in KiB.

int main(int argc, char** argv) {
    const bool peakMemory = argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0;
    if (argc != 2 && !peakMemory) {
        std::fprintf(stderr, "usage: %s [--peak-memory] BANKFILE\n", argv[0]);
        return 2;
    }
    const char* bankFileArgument = argv[argc - 1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    // Taken before the current directory changes, so that a relative name still holds.
    const QString bankFile = QFileInfo(QString::fromLocal8Bit(bankFileArgument)).absoluteFilePath();
    if (!isBankFileWithMovements(bankFile)) {
        std::fprintf(stderr, "%s: not a bank file with movements\n", bankFileArgument);
        return 1;
    }
    // Start-up reads the register and lets the window catch up once.
    const WindowOnce once(bankFile);
    if (!once.window())
        return 1;
    return peakMemory ? printPeakMemory() : 0;
}
