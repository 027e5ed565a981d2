#include "window_once.h"

#include "app/zoom.h"
#include "bank/bank_file.h"
#include "bank_window.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <sys/resource.h>

bool isBankFileWithMovements(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && file.size() >= 50 &&
           zorb::isBankFile(file.read(zorb::recordLength));
}

WindowOnce::WindowOnce(const QString& bankFile) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        std::fprintf(stderr, "no temporary directory\n");
        return;
    }
    settings_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("zorb.ini")),
                                            QSettings::IniFormat);
    settings_->setValue(QLatin1String(zorb::zoomSetting), 100);
    window_ = startOnBankFile({dialogs_, clock_, serial_, printer_, phone_, *settings_}, bankFile);
}

int printPeakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        std::perror("getrusage");
        return 1;
    }
    std::printf("%ld\n", usage.ru_maxrss); // KiB on Linux
    return 0;
}
