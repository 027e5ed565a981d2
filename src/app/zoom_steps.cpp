#include "app/zoom_steps.h"

#include <algorithm>
#include <iterator>

namespace zorb {

int largerZoom(int percent) {
    const auto* next = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), percent);
    return next == std::end(zoomSteps) ? zoomSteps[std::size(zoomSteps) - 1] : *next;
}

int smallerZoom(int percent) {
    const auto* at = std::lower_bound(std::begin(zoomSteps), std::end(zoomSteps), percent);
    return at == std::begin(zoomSteps) ? zoomSteps[0] : *(at - 1);
}

int knownZoom(int percent) {
    return std::binary_search(std::begin(zoomSteps), std::end(zoomSteps), percent) ? percent : 0;
}

int firstZoom(QSize screenRoom, QSize windowAt100) {
    int chosen = zoomSteps[0];
    for (const int step : zoomSteps) {
        // Whole numbers: width * step / 100 <= room * 60 / 100.
        if (1LL * windowAt100.width() * step <= 60LL * screenRoom.width() &&
            1LL * windowAt100.height() * step <= 60LL * screenRoom.height())
            chosen = step;
    }
    return chosen;
}

} // namespace zorb
