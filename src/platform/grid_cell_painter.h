#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zorb {

// A text longer than this is painted as its start, cut at the cell's edge with "…" after it.
// Far above any real cell (a notebook line of an address or a phrase is some hundred
// characters) and a bound on the layout: 4000 characters are laid out in about half a
// millisecond, while a line of 10 MB took 3 s to paint and one of 100 MB did not show at all.
constexpr qsizetype longestPaintedText = 4000;

// What a cell that many pixels wide, between its margins, shows of its text in that font.
QString shownCellText(const QString& text, const QFont& font, int width);
// The pixels a cell keeps free on each side of its text.
int cellTextMargin(const QWidget* widget);

// Paints a grid cell as plain text cut at the cell's edge. The style's item painting lays
// out and elides every text on every paint, which costs more than the register read itself;
// here each text is laid out once and kept while it stays in view, for the repaints of
// scrolling and of reading the register again after every change.
class GridCellPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> texts_;
    mutable QFont font_;
};

} // namespace zorb
