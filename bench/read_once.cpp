#include "app/zoom.h"
#include "bank/bank_file.h"
#include "bank_window.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/phone_handler.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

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
    // The read would create a missing file and ask about one it cannot show in a message box,
    // which nobody answers here; such a file is refused before the window starts.
    QFile file(bankFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 50 ||
        !zorb::isBankFile(file.read(zorb::recordLength))) {
        std::fprintf(stderr, "%s: not a bank file with movements\n", bankFileArgument);
        return 1;
    }
    file.close();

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
    // Start-up reads the register and lets the window catch up once.
    const auto window =
        startOnBankFile({dialogs, clock, serial, printer, phone, settings}, bankFile);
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
