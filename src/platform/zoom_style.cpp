#include "platform/zoom_style.h"

#include "platform/twips.h"

#include <QApplication>
#include <QScrollBar>

namespace zorb {

ZoomStyle::ZoomStyle() : QProxyStyle(QApplication::style()->name()) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return zoomedPixels(pixels, zoomPercent());
    default:
        return pixels;
    }
}

void zoomScrollBars(QWidget* root, ZoomStyle* style) {
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        bar->setStyle(style);
        bar->updateGeometry();
    }
}

} // namespace zorb
