#include "platform/colours.h"

#include <QPalette>
#include <QWidget>

namespace zorb {

QColor colourOf(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int valueOf(const QColor& colour) {
    return colour.red() + (colour.green() << 8) + (colour.blue() << 16);
}

// Labels and panels paint the Window role, text boxes the Base role; set both so that one
// call serves every kind of control.
void setBackColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor backColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Base);
}

} // namespace zorb
