#pragma once

#include <QProxyStyle>

namespace zorb {

// The application's style with the sizes of scroll bars at the window's zoom, so that a
// grid or a list keeps its proportions as its font grows.
class ZoomStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the application's style, whichever it is.
    ZoomStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Gives every scroll bar under the widget the zoom's sizes.
void zoomScrollBars(QWidget* root, ZoomStyle* style);

} // namespace zorb
