#include "bank/bank_file.h"
#include "bank_window.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

// Starts the program's window on the bank file given, which reads the register once with the
// grid filled, and exits: `time zorb_read_once FILE` sits beside `time awk ... FILE`.

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BANKFILE\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    // Taken before the current directory changes, so that a relative name still holds.
    const QString bankFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // The read would create a missing file and ask about one it cannot show in a message box,
    // which nobody answers here; such a file is refused before the window starts.
    QFile file(bankFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 50 ||
        !zorb::isBankFile(file.read(zorb::recordLength))) {
        std::fprintf(stderr, "%s: not a bank file with movements\n", argv[1]);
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
    zorb::SystemPrinter printer;
    // Start-up reads the register and lets the window catch up once.
    const auto window = startOnBankFile({dialogs, clock, serial, printer}, bankFile);
    return 0;
}
