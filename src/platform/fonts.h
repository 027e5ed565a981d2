#pragma once

#include <QFont>

namespace zorb {

// Makes the font names of the original layout resolve to installed, metric-compatible
// families ("MS Sans Serif" to Liberation Sans, "Terminal" and "courier new" to Liberation
// Mono), so that every caption fits the space the layout gives it.
void mapOriginalFonts();

// The font of every control: MS Sans Serif 8.25 points, at the window's zoom.
QFont controlFont();

// The window's own font: Terminal 9 points, at the window's zoom.
QFont windowFont();

} // namespace zorb
