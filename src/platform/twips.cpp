#include "platform/twips.h"

namespace zorb {

namespace {

int zoom = 100;

} // namespace

int zoomPercent() {
    return zoom;
}

void setZoomPercent(int percent) {
    zoom = percent;
}

} // namespace zorb
