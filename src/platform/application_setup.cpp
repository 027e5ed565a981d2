#include "platform/application_setup.h"

#include "platform/fonts.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace zorb {

void prepareApplication(QApplication& app) {
    keepReadMemoryForTheNextRead();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    // Ties the window to its desktop entry (its icon and name in the panel, on Wayland too).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORB_APP_ID));
    mapOriginalFonts();
    app.setFont(controlFont());

    // Owned by the application, alive as long as it is.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

} // namespace zorb
