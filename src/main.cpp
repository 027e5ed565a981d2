#include "app/main_window.h"
#include "app/wiring.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/serial_line.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    zorb::MessageBoxDialogs dialogs;
    zorb::SystemClock clock;
    zorb::SystemSerialLine serial;
    zorb::MainWindow window({dialogs, clock, serial});
    zorb::wireWindow(window);
    window.show();
    return app.exec();
}
