#include "app/main_window.h"
#include "app/wiring.h"
#include "charts/chart_window.h"
#include "cli/command_line.h"
#include "cli/command_run.h"
#include "cli/start_folder_setup.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/phone_handler.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    const zorb::CommandLine line = zorb::commandLineOf(argumentsOf(argc, argv));
    if (line.action != zorb::CommandLine::Action::Window) {
        // No display: the same rules and writers as the window, for scripts.
        QCoreApplication app(argc, argv);
        zorb::SystemClock clock;
        QTextStream out(stdout);
        QTextStream err(stderr);
        return zorb::runCommandLine(line, clock, out, err);
    }

    // The folder first: a wrong one ends here, before any window.
    zorb::SystemClock clock;
    const zorb::StartFolder start = zorb::startFolderOf(zorb::startPlaceOf(line.folder, line.demo));
    if (!start.wrong.isEmpty()) {
        std::fprintf(stderr, "zorb: %s\n", qPrintable(start.wrong));
        return 2;
    }
    const zorb::StartedFolder started = zorb::enterStartFolder(start, clock);
    if (!started.failure.isEmpty()) {
        std::fprintf(stderr, "zorb: %s\n", qPrintable(started.failure));
        return 1;
    }
    if (line.demo)
        std::printf("I file di prova sono in %s\n", qPrintable(started.folder));
    std::fflush(stdout);

    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    zorb::MessageBoxDialogs dialogs;
    zorb::SystemSerialLine serial;
    zorb::SystemPrinter printer;
    zorb::DesktopPhoneHandler phone;
    // ${XDG_CONFIG_HOME:-~/.config}/zorb/zorb.ini: the user's taste, apart from zorb.cfg.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zorb"),
                       QStringLiteral("zorb"));
    zorb::MainWindow window({dialogs, clock, serial, printer, phone, settings});
    zorb::wireWindow(window);
    zorb::connectChartWindow(window);
    window.show();
    return app.exec();
}
