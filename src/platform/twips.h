#pragma once

#include <QRect>

namespace zorb {

// Layout is given in twips; 15 twips make one device-independent pixel and Qt's high-dpi
// scaling does the rest.
constexpr int twipsPerPixel = 15;

// The window's zoom in percent: one for the program, as it has one window. A length is
// rounded to whole pixels at 100% first and then multiplied, so that 200% is exactly twice
// 100% and every control keeps its proportions.
int zoomPercent();
void setZoomPercent(int percent);

constexpr int roundedDivision(long long value, long long divisor) {
    return int((value >= 0 ? value + divisor / 2 : value - divisor / 2) / divisor);
}

// A length in pixels at 100% seen at percent, and back.
constexpr int zoomedPixels(int pixels, int percent) {
    return roundedDivision(1LL * pixels * percent, 100);
}
constexpr int unzoomedPixels(int pixels, int percent) {
    return roundedDivision(100LL * pixels, percent);
}

// A geometry laid out at one zoom as it is at another: each length back to 100% and on.
inline QRect rezoomed(const QRect& r, int from, int to) {
    const auto at = [from, to](int pixels) {
        return zoomedPixels(unzoomedPixels(pixels, from), to);
    };
    return QRect(at(r.x()), at(r.y()), at(r.width()), at(r.height()));
}

constexpr int twipsToPixelsAt100(int twips) {
    return roundedDivision(twips, twipsPerPixel);
}

inline int twipsToPixels(int twips) {
    return zoomedPixels(twipsToPixelsAt100(twips), zoomPercent());
}

inline int pixelsToTwips(int pixels) {
    return unzoomedPixels(pixels, zoomPercent()) * twipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace zorb
