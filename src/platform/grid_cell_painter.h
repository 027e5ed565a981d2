#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zorb {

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
