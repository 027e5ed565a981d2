#pragma once

#include <QSize>

namespace zorb {

// The zooms of the window, in percent.
inline constexpr int zoomSteps[] = {100, 125, 150, 175, 200, 250, 300};

// The step after and before a zoom, staying at the ends.
int largerZoom(int percent);
int smallerZoom(int percent);

// A zoom read back from the settings when it is one of the steps, 0 otherwise.
int knownZoom(int percent);

// The zoom of a first start: the largest step at which the window, whose client is
// `windowAt100` at 100%, covers at most 60% of the screen's room in width and in height; 100
// when even that covers more.
int firstZoom(QSize screenRoom, QSize windowAt100);

} // namespace zorb
