#include "app/main_window.h"
#include "app/wiring.h"
#include "platform/application_setup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorb::prepareApplication(app);

    zorb::MessageBoxDialogs dialogs;
    zorb::SystemClock clock;
    zorb::MainWindow window({dialogs, clock});
    zorb::wireWindow(window);
    window.show();
    return app.exec();
}
