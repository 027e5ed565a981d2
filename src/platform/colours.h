#pragma once

#include <QColor>

class QWidget;

namespace zorb {

// Colours are kept as the original's numbers: red + 256 * green + 65536 * blue
// (255 is red, 32768 the dark green of notices).
QColor colourOf(int value);
int valueOf(const QColor& colour);

void setBackColour(QWidget* widget, const QColor& colour);
void setForeColour(QWidget* widget, const QColor& colour);
QColor backColour(const QWidget* widget);

} // namespace zorb
