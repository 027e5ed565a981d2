#include "app/zoom.h"

#include "app/grid_menu.h"
#include "app/main_window.h"
#include "app/zoom_steps.h"
#include "platform/drag_panel.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "platform/zoom_style.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>

namespace zorb {

namespace {

// Every control the layout places: those on the window and on its three panels.
QList<QWidget*> placedControls(MainWindow& w) {
    QList<QWidget*> controls;
    for (QWidget* container :
         {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.Picture3),
          static_cast<QWidget*>(w.Picture5), static_cast<QWidget*>(w.Picture1)})
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                controls.append(control);
    return controls;
}

ZoomStyle* zoomStyleOf(MainWindow& w) {
    if (auto* style = w.findChild<ZoomStyle*>())
        return style;
    auto* style = new ZoomStyle;
    style->setParent(&w);
    return style;
}

QSize clientAt100(const MainWindow& w) {
    const int zoom = zoomPercent();
    return QSize(unzoomedPixels(w.width(), zoom), unzoomedPixels(w.height(), zoom));
}

} // namespace

void applyZoom(MainWindow& w, int percent) {
    const int from = zoomPercent();
    if (percent == from)
        return;
    setZoomPercent(percent);
    w.setFont(windowFont());
    for (QWidget* control : placedControls(w)) {
        control->setGeometry(rezoomed(control->geometry(), from, percent));
        control->setFont(controlFont());
    }
    w.Grid1->followZoom();
    // The grid's menu and the questions are read at the same size as the window.
    QApplication::setFont(controlFont(), "QMenu");
    QApplication::setFont(controlFont(), "QMessageBox");
    zoomScrollBars(&w, zoomStyleOf(w));
    if (!w.isMaximized() && !w.isFullScreen() && !w.isMinimized())
        w.resize(rezoomed(QRect(QPoint(), w.size()), from, percent).size());
    fitGrid(w);
    if (w.isVisible())
        keepWholeOnScreen(w);
}

void chooseZoom(MainWindow& w, int percent) {
    applyZoom(w, percent);
    w.settings.setValue(QLatin1String(zoomSetting), percent);
}

void connectZoom(MainWindow& w) {
    int zoom = knownZoom(w.settings.value(QLatin1String(zoomSetting)).toInt());
    if (zoom == 0) {
        // Not saved: the next start on another screen chooses again.
        const QScreen* screen = QApplication::screenAt(w.geometry().center());
        if (!screen)
            screen = w.screen();
        zoom = screen ? firstZoom(screen->availableGeometry().size(), clientAt100(w)) : 100;
    }
    applyZoom(w, zoom);

    addGridCommand(w, QStringLiteral("Ingrandisci"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   53, [&w] { chooseZoom(w, largerZoom(zoomPercent())); });
    addGridCommand(w, QStringLiteral("Riduci"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, 54,
                   [&w] { chooseZoom(w, smallerZoom(zoomPercent())); });
    addGridCommand(w, QStringLiteral("Dimensione normale"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                   55, [&w] { chooseZoom(w, 100); });
}

} // namespace zorb
