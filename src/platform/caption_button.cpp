#include "platform/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zorb {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect CaptionButton::captionRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QString CaptionButton::shownCaption() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, captionRoom().width());
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownCaption();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace zorb
