/*
 * Writes the configuration naming the bank file, then builds, shows and starts the window, ending
 * the process if the configuration cannot be written.
 */
#include "bank_window.h"

#include "app/startup.h"
#include "platform/win1252.h"

#include <QApplication>
#include <QFile>

std::unique_ptr<zorb::MainWindow> startOnBankFile(zorb::Services services,
                                                  const QString& bankFileName) {
    QFile config(QStringLiteral("zorb.cfg"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write(
            zorb::toWindows1252(QLatin1Char('*') + bankFileName + QStringLiteral("\r\n"))) < 0)
        qFatal("cannot write zorb.cfg in the current directory");
    // Closing flushes the buffered line to the file before start-up runs.
    config.close();

    auto w = std::make_unique<zorb::MainWindow>(services);
    w->resize(537, 361);
    w->show();
    zorb::startUp(*w);
    QApplication::processEvents();
    return w;
}
