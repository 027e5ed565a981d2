#include "app/main_window.h"
#include "app/wiring.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    zorb::MessageBoxDialogs dialogs;
    zorb::SystemClock clock;
    zorb::SystemSerialLine serial;
    zorb::SystemPrinter printer;
    zorb::MainWindow window({dialogs, clock, serial, printer});
    zorb::wireWindow(window);
    window.show();
    return app.exec();
}
