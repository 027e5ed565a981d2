#include "platform/application_setup.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test program runs headless, with the program's own look and an Italian locale, so
// that separators and translated button texts are those of the user this program is for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorb::prepareApplication(app);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
