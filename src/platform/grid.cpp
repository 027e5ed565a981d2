#include "platform/grid.h"

#include "platform/grid_cell_painter.h"
#include "platform/grid_model.h"
#include "platform/twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace zorb {

namespace {

// Tall enough for the font's descenders ("," is not "."), with the grid line below.
constexpr int rowTwips = 270;

// Nothing for an unknown code, so that the setters leave the old alignment in place.
std::optional<Qt::Alignment> alignmentFromCode(int code) {
    switch (code) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return std::nullopt;
    }
}

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setItemDelegate(new GridCellPainter(this));
    setShowGrid(false); // the cell painter draws the lines
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // Fixed sizes: measuring contents would visit every one of a hundred thousand rows.
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(0);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    verticalHeader()->hide();
    widthsTwips_.assign(model_->gridCols(),
                        pixelsToTwips(horizontalHeader()->defaultSectionSize()));
    followZoom();

    setVerticalScrollMode(ScrollPerItem);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false); // the arrows walk the cells
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);

    // Others watch mouse moves over the cells to show help texts.
    viewport()->setMouseTracking(true);

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        moveToCell(index);
        emit clicked();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        moveToCell(index);
        emit doubleClicked();
    });
}

void Grid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The heading row is a row of the grid: it takes the grid's font, which the header
    // does not follow by itself once it has one from the window.
    if (event->type() == QEvent::FontChange)
        horizontalHeader()->setFont(font());
}

void Grid::followZoom() {
    verticalHeader()->setDefaultSectionSize(twipsToPixels(rowTwips));
    horizontalHeader()->setFixedHeight(twipsToPixels(rowTwips));
    for (int c = 0; c < cols(); ++c)
        horizontalHeader()->resizeSection(c, twipsToPixels(widthsTwips_[c]));
}

void Grid::moveToCell(const QModelIndex& index) {
    // The view does not count the heading, so a click on its first row gives 1 and never the
    // heading's 0.
    row_ = index.row() + 1;
    col_ = index.column();
}

int Grid::rows() const {
    return model_->gridRows();
}

void Grid::setRows(int n) {
    model_->setGridRows(n);
    // Compares with rows(), not n, because the model may have clamped n. Going from 20 rows to 5
    // moves a current row of 12 to 4.
    row_ = std::min(row_, rows() - 1);
}

int Grid::cols() const {
    return model_->gridCols();
}

void Grid::setCols(int n) {
    model_->setGridCols(n);
    // Columns that stay keep their widths, and new ones get the header's default.
    widthsTwips_.resize(cols(), pixelsToTwips(horizontalHeader()->defaultSectionSize()));
    col_ = std::min(col_, cols() - 1);
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols() || twips < 0)
        return;
    // Keeping the twips lets colWidth return exactly what was set, with no round trip through
    // pixels.
    widthsTwips_[col] = twips;
    horizontalHeader()->resizeSection(col, twipsToPixels(twips));
}

int Grid::colWidth(int col) const {
    return col >= 0 && col < cols() ? widthsTwips_[col] : 0;
}

void Grid::setColumns(std::span<const GridColumn> columns) {
    // The columns must exist first, since the setters below ignore a column outside the grid.
    setCols(int(columns.size()));
    // The count includes the heading, which leaves 19 rows for cells.
    setRows(20);
    for (int c = 0; c < cols(); ++c) {
        const GridColumn& column = columns[c];
        setColWidth(c, column.widthTwips);
        setColAlignment(c, column.alignment);
        setFixedAlignment(c, column.alignment);
        setTextMatrix(0, c, QLatin1String(column.heading));
    }
}

void Grid::setColAlignment(int col, int alignment) {
    if (const auto a = alignmentFromCode(alignment))
        model_->setCellAlignment(col, *a);
}

void Grid::setFixedAlignment(int col, int alignment) {
    if (const auto a = alignmentFromCode(alignment))
        model_->setHeadingAlignment(col, *a);
}

void Grid::setRow(int r) {
    if (r >= 0 && r < rows())
        row_ = r;
}

void Grid::setCol(int c) {
    if (c >= 0 && c < cols())
        col_ = c;
}

QString Grid::text() const {
    return model_->cell(row_, col_);
}

void Grid::setText(const QString& text) {
    model_->setCell(row_, col_, text);
}

QString Grid::textMatrix(int r, int c) const {
    return model_->cell(r, c);
}

void Grid::setTextMatrix(int r, int c, const QString& text) {
    model_->setCell(r, c, text);
}

QString Grid::shownText(int r, int c) const {
    // The width the painter has between the cell's margins, its grid line aside.
    const int width = columnWidth(c) - 1 - 2 * cellTextMargin(this);
    // A 100-pixel column with a margin of 3 leaves 93 pixels for the text.
    return shownCellText(textMatrix(r, c), font(), width);
}

void Grid::addItem(const QString& item) {
    model_->appendRow(item);
}

void Grid::clearBody() {
    model_->clearBody();
}

void Grid::restartBody() {
    model_->restartBody(20);
    row_ = std::min(row_, rows() - 1);
}

int Grid::topRow() const {
    // At the top the bar stands at 0, which is grid row 1.
    return verticalScrollBar()->value() + 1;
}

void Grid::setTopRow(int r) {
    // Rows appended since the last layout are not yet in the scroll bar's range. The layout
    // the view has put off for them is done now, or it would paint the grid once more later.
    model_->announceRows();
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(r - 1);
}

} // namespace zorb
