/*
 * Paints a table cell: grid lines, selection background, text and focus frame, in that order. The
 * text goes through shownCellText, which bounds its length, then through laidOut, which returns a
 * prepared layout from a table keyed by the text, so that repainting a text already there skips
 * the layout. The table holds layouts for one font at a time and is filled while painting, which
 * is const, hence the mutable members.
 */
#include "platform/grid_cell_painter.h"

#include "platform/grid_model.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace zorb {

namespace {

// About the cells of a few screens; past it the texts are laid out afresh.
constexpr qsizetype keptTexts = 2000;

const QStyle* styleOf(const QWidget* widget) {
    return widget ? widget->style() : QApplication::style();
}

} // namespace

// A text within the limit comes back whole even if it is wider than the cell; paint clips it. One
// of 5000 characters is reduced to its first 4000 and "…", then elided to the width, a negative
// width counting as 0.
QString shownCellText(const QString& text, const QFont& font, int width) {
    if (text.size() <= longestPaintedText)
        return text;
    // Only the start can show; the rest would be laid out for nothing, by the character.
    const QString start = text.first(longestPaintedText) + QChar(0x2026);
    return QFontMetrics(font).elidedText(start, Qt::ElideRight, std::max(width, 0));
}

int cellTextMargin(const QWidget* widget) {
    return styleOf(widget)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The reference points into texts_, so it holds only until the next call, which may clear the
// table or move its entries.
const QStaticText& GridCellPainter::laidOut(const QString& text, const QFont& font) const {
    if (font != font_ || texts_.size() >= keptTexts) {
        texts_.clear();
        font_ = font;
    }
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        QStaticText laid(text);
        // Without this Qt guesses the format and may read a text with tags as rich text.
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        it = texts_.insert(text, laid);
    }
    return *it;
}

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const QStyle* style = styleOf(widget);
    // The grid lines are the cell's last column and row of pixels, as the view would draw
    // them; filled here, they cost a fraction of the view's stroked lines.
    const QRect whole = option.rect;
    const QColor line =
        QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
    painter->fillRect(QRect(whole.right(), whole.top(), 1, whole.height()), line);
    // One pixel shorter, as the vertical line already covers the corner.
    painter->fillRect(QRect(whole.left(), whole.bottom(), whole.width() - 1, 1), line);
    const QRect cell = whole.adjusted(0, 0, -1, -1);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected)
        painter->fillRect(cell, option.palette.brush(group, QPalette::Highlight));

    const int margin = cellTextMargin(widget);
    const QRect area = cell.adjusted(margin, 0, -margin, 0);
    const QString text =
        shownCellText(index.data(Qt::DisplayRole).toString(), option.font, area.width());
    if (!text.isEmpty()) {
        const Qt::Alignment alignment(index.data(Qt::TextAlignmentRole).toInt());
        const QStaticText& laid = laidOut(text, option.font);
        const QSizeF size = laid.size();
        // Left unless the model says otherwise. Centred, a text 20 wide in an area 50 wide that
        // begins at 10 starts at 25. QRect::right() is the last column inside, hence the + 1 for
        // right alignment.
        qreal x = area.left();
        if (alignment & Qt::AlignRight)
            x = area.right() + 1 - size.width();
        else if (alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - size.width()) / 2;
        const qreal y = area.top() + (area.height() - size.height()) / 2;
        // Clipping costs more than the text; only a text wider than its cell needs it.
        const bool cut = size.width() > area.width();
        if (cut) {
            painter->save();
            painter->setClipRect(cell);
        }
        // drawStaticText lays the text out again if the painter's font is not the one it was
        // prepared for.
        if (painter->font() != option.font)
            painter->setFont(option.font);
        if (selected)
            painter->setPen(option.palette.color(group, QPalette::HighlightedText));
        else if (index.data(GridModel::warningRole).toBool())
            painter->setPen(QColor(255, 0, 0));
        else
            painter->setPen(option.palette.color(group, QPalette::Text));
        // A cut text starts at the left whatever its alignment, so that its beginning is what
        // shows.
        painter->drawStaticText(QPointF(cut ? area.left() : x, y), laid);
        if (cut)
            painter->restore();
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // This copy overwrites the rectangle too, so the cell's own is set after it.
        focus.QStyleOption::operator=(option);
        focus.rect = cell;
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace zorb
