#include "platform/computed_rows.h"
#include "platform/grid.h"
#include "platform/grid_cell_painter.h"
#include "platform/grid_model.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace zorb {
namespace {

// The heading has no index in the model, so it is read through headerData; index(-1, col) would be
// invalid and give nothing.
QVariant headingData(const Grid& grid, int col, int role = Qt::DisplayRole) {
    return grid.model()->headerData(col, Qt::Horizontal, role);
}

// Text shown by the view for grid row r: the view's rows start at grid row 1.
QString shownText(const Grid& grid, int r, int c) {
    return grid.model()->index(r - 1, c).data().toString();
}

// What a system sends for a double click: a whole click, then the second press comes as a
// double click, then its release. QTest's own double click sends the middle event only.
void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Each cell's text names its own row and column, so a text that ends up in another cell can be
// told by reading it.
void fill(Grid& grid) {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

TEST(GridCells, AddItemAppendsOneRowFilledFromTabParts) {
    struct Case {
        QString item;
        std::array<QString, 3> cells;
    };
    // The last case has more parts than columns: the extra ones are dropped.
    const std::vector<Case> cases = {
        {"\t", {"", "", ""}},   {"uno", {"uno", "", ""}},      {"a\tb\tc", {"a", "b", "c"}},
        {"\tx", {"", "x", ""}}, {"a\t\tc\td", {"a", "", "c"}},
    };
    Grid grid;
    grid.setCols(3);
    // One row means the heading alone: the first item becomes grid row 1 and the model then counts
    // one row.
    grid.setRows(1);
    for (const Case& c : cases) {
        const int before = grid.rows();
        grid.addItem(c.item);
        ASSERT_EQ(grid.rows(), before + 1) << c.item.toStdString();
        // Read before any events run, this shows that the grid itself has the text at once.
        EXPECT_EQ(grid.textMatrix(before, 0), c.cells[0]);
        QCoreApplication::processEvents(); // the view hears of new rows in the event loop
        EXPECT_EQ(grid.model()->rowCount(), grid.rows() - 1);
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(shownText(grid, before, col), c.cells[col]) << c.item.toStdString();
    }
    // Appending never disturbs the rows already there.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid.textMatrix(int(i) + 1, col), cases[i].cells[col]);
}

// Narrowing drops the texts of the columns cut off, and widening again brings back empty columns.
TEST(GridCells, ShapeChangesKeepTheRemainingTexts) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    fill(grid);

    // Texts survive in the columns that every change so far has kept.
    int kept = 3;
    for (const int cols : {5, 2, 4, 1, 3}) {
        grid.setCols(cols);
        // From 3 columns the counts 5, 2, 4, 1, 3 leave kept at 3, 2, 2, 1, 1. In the last round
        // there are three columns again, but only column 0 still has its texts.
        kept = std::min(kept, cols);
        ASSERT_EQ(grid.model()->columnCount(), cols);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < cols; ++c)
                EXPECT_EQ(grid.textMatrix(r, c),
                          c < kept ? QStringLiteral("%1,%2").arg(r).arg(c) : QString())
                    << cols << " columns, cell " << r << "," << c;
    }

    // Row 2 is the last of three. With two rows left it no longer exists, so the current row must
    // move to 1 or the next text written would go nowhere.
    grid.setRow(2);
    grid.setRows(2);
    EXPECT_EQ(grid.row(), 1) << "the current row follows the last row";
    grid.setRows(4);
    EXPECT_EQ(grid.textMatrix(1, 0), "1,0");
    EXPECT_EQ(grid.textMatrix(2, 0), "") << "a dropped row comes back empty";
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST(GridCells, ClearBodyEmptiesEveryBodyCellOnly) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(4);
    fill(grid);
    // The heading survives, so a list can be emptied and filled again without writing its titles
    // anew.
    grid.clearBody();
    EXPECT_EQ(grid.rows(), 4);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(headingData(grid, c).toString(), QStringLiteral("0,%1").arg(c));
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(shownText(grid, r, c), "") << r << "," << c;
    }
}

// Rows that make each cell's text from its row and column, and count what they are asked.
class NumberedRows : public ComputedRows {
public:
    explicit NumberedRows(int rows) : rows_(rows) {}
    int rowCount() const override { return rows_; }
    QString cell(int row, int column) const override {
        ++asked;
        return QStringLiteral("c%1.%2").arg(row).arg(column);
    }
    mutable int asked = 0;

private:
    int rows_;
};

TEST(GridCells, ComputedRowsAreShownUnderWrittenCellsAndGoWithTheirRows) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.setTextMatrix(1, 0, "titolo");
    const auto rows = std::make_shared<NumberedRows>(1000);
    grid.cells().appendEmptyRows(2);
    grid.cells().showComputedRows(2, rows);
    EXPECT_EQ(rows->asked, 0) << "no text is made before it is asked for";
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.textMatrix(1, 0), "titolo");
    EXPECT_EQ(grid.textMatrix(2, 1), "c0.1");
    QCoreApplication::processEvents(); // the view hears of new rows in the event loop
    EXPECT_EQ(shownText(grid, 5, 2), "c3.2");
    EXPECT_EQ(grid.textMatrix(6, 0), "") << "rows past the grid's stay out of sight";

    // A written cell, even an empty one, stands in place of the computed one.
    grid.setTextMatrix(3, 1, "scritto");
    grid.setTextMatrix(3, 2, QString());
    EXPECT_EQ(grid.textMatrix(3, 0), "c1.0");
    EXPECT_EQ(grid.textMatrix(3, 1), "scritto");
    EXPECT_EQ(grid.textMatrix(3, 2), "");

    // Appended rows show the computed ones they reach.
    grid.addItem(QStringLiteral("\t"));
    EXPECT_EQ(grid.textMatrix(6, 0), "c4.0");

    // Rows and columns the shape drops lose their texts, computed or written.
    grid.setRows(4);
    grid.setCols(2);
    grid.setRows(8);
    grid.setCols(3);
    EXPECT_EQ(grid.textMatrix(3, 1), "scritto");
    EXPECT_EQ(grid.textMatrix(3, 0), "c1.0");
    EXPECT_EQ(grid.textMatrix(2, 2), "");
    EXPECT_EQ(grid.textMatrix(5, 0), "");

    grid.clearBody();
    for (int r = 1; r < grid.rows(); ++r)
        EXPECT_EQ(grid.textMatrix(r, 0), "") << r;
    EXPECT_EQ(rows.use_count(), 1) << "clearing lets the rows go";
}

TEST(GridCells, CurrentCellWritesBodyAndHeadingAndIgnoresOutOfRange) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(4);
    // Headings change through a signal of their own, not dataChanged, so this spy sees writes to
    // row 0 alone.
    QSignalSpy headingChanged(grid.model(), &QAbstractItemModel::headerDataChanged);

    grid.setRow(0);
    grid.setCol(1);
    grid.setText("Data");
    EXPECT_EQ(headingData(grid, 1).toString(), "Data");
    EXPECT_EQ(grid.textMatrix(0, 1), "Data");
    EXPECT_EQ(grid.text(), "Data");
    ASSERT_EQ(headingChanged.count(), 1);
    // The signal carries orientation, first section and last section; argument 1 is the first
    // section, here column 1.
    EXPECT_EQ(headingChanged[0][1].toInt(), 1);

    grid.setRow(2);
    grid.setCol(2);
    grid.setText("12,50");
    EXPECT_EQ(shownText(grid, 2, 2), "12,50");
    EXPECT_EQ(grid.textMatrix(2, 2), "12,50");

    // With four rows and three columns the valid numbers are 0 to 3 and 0 to 2. Anything else
    // leaves the current cell where it was, at 2,2.
    for (const int bad : {-1, 4, 99})
        grid.setRow(bad);
    for (const int bad : {-1, 3})
        grid.setCol(bad);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    // A write outside is dropped without adding rows, and a read outside gives an empty text.
    grid.setTextMatrix(4, 0, "x");
    grid.setTextMatrix(1, -1, "x");
    EXPECT_EQ(grid.textMatrix(4, 0), "");
    EXPECT_EQ(grid.textMatrix(-1, 0), "");
    EXPECT_EQ(grid.rows(), 4);
    // Still 1: neither the body write nor the refused ones may announce a heading.
    EXPECT_EQ(headingChanged.count(), 1);
}

TEST(GridLook, AlignmentCodesReachHeadingAndCells) {
    struct Case {
        int code;
        Qt::Alignment expected;
    };
    const std::vector<Case> cases = {
        {0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}};
    Grid grid;
    // Rows are not set here, so the checks on model row 0 rely on a new grid having a body row.
    grid.setCols(3);
    grid.setTextMatrix(0, 2, "Importo");
    for (const Case& c : cases) {
        grid.setFixedAlignment(2, c.code);
        // The column gets another code than the heading, for example 1 when the heading has 0, so
        // a value shared by both would fail the next check.
        grid.setColAlignment(2, (c.code + 1) % 3); // independent of the heading's
        EXPECT_EQ(headingData(grid, 2, Qt::TextAlignmentRole).toInt(),
                  int(c.expected | Qt::AlignVCenter));
        EXPECT_EQ(headingData(grid, 2).toString(), "Importo");
        grid.setColAlignment(2, c.code);
        EXPECT_EQ(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(),
                  int(c.expected | Qt::AlignVCenter));
    }
    // The loop ends with code 2, so centred is what must remain after the unknown 7.
    grid.setColAlignment(2, 7);
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignHCenter | Qt::AlignVCenter))
        << "an unknown code leaves the alignment as it was";
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST(GridLook, WidthsInTwipsAndFixedRowHeights) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1000);
    grid.setColWidth(3, 900);
    EXPECT_EQ(grid.colWidth(0), 1500);
    EXPECT_EQ(grid.colWidth(1), 1000);
    EXPECT_EQ(grid.colWidth(3), 0);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 100);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 67);

    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // 270 twips: room for the descenders below the text and the grid line.
    EXPECT_EQ(grid.rowHeight(0), 18);
    EXPECT_EQ(grid.rowHeight(1), 18);
    EXPECT_EQ(grid.horizontalHeader()->height(), 18);
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(grid.viewport()->hasMouseTracking());
}

TEST(GridLook, HeadingRowTakesTheGridsFont) {
    QWidget window;
    // The window's font differs from the grid's in family and size, so a heading that followed the
    // window instead of the grid would be noticed.
    window.setFont(QFont(QStringLiteral("Liberation Mono"), 12));
    Grid grid(&window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    grid.setFont(font);
    EXPECT_EQ(grid.horizontalHeader()->font(), grid.font());
}

// The first and last columns of a cell's pixels that differ from the white background; its
// edges, where the lines and a focus frame go, aside.
std::pair<int, int> inkColumns(const QImage& image, const QRect& cell) {
    // Both stay -1 when nothing is drawn, which is how the tests recognise an empty cell.
    int first = -1;
    int last = -1;
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (image.pixelColor(x, y) != Qt::white) {
                if (first < 0)
                    first = x;
                last = x;
                // One pixel is enough to count the column. Columns run left to right, so the last
                // one with ink ends up in last.
                break;
            }
    return {first, last};
}

TEST(GridLook, CellTextsAreAlignedAndCutAtTheCellEdge) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, 1500); // 100 pixels
    // The alignments are deliberately not in column order: right, left, centre for columns 0, 1,
    // 2. The same text in all three leaves alignment as the only difference.
    grid.setColAlignment(0, 1);
    grid.setColAlignment(1, 0);
    grid.setColAlignment(2, 2);
    grid.setTextMatrix(1, 0, "88");
    grid.setTextMatrix(1, 1, "88");
    grid.setTextMatrix(1, 2, "88");
    // Eighty signs are far wider than the 100 pixel cell, and the cell to its right stays empty,
    // so any ink there must have spilled over.
    grid.setTextMatrix(2, 0, QString(80, QLatin1Char('=')));
    grid.resize(400, 120);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    // The viewport is grabbed without the heading, which makes the picture's coordinates the same
    // as those visualRect returns.
    const QImage image = grid.viewport()->grab().toImage();
    const auto cellRect = [&](int r, int c) {
        return grid.visualRect(grid.model()->index(r - 1, c));
    };

    const QRect right = cellRect(1, 0);
    const auto [rightFirst, rightLast] = inkColumns(image, right);
    EXPECT_GT(rightFirst, right.center().x());
    EXPECT_GE(rightLast, right.right() - 6);

    const QRect left = cellRect(1, 1);
    const auto [leftFirst, leftLast] = inkColumns(image, left);
    EXPECT_LE(leftFirst, left.left() + 6);
    EXPECT_LT(leftLast, left.center().x());

    const QRect centre = cellRect(1, 2);
    const auto [centreFirst, centreLast] = inkColumns(image, centre);
    // The middle of the ink may lie up to 3 pixels off the cell's centre, since the glyphs have
    // uneven side margins and widths are rounded.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, centre.center().x(), 3);

    // The long rule fills its own cell and stops at its edge; the grid line follows.
    EXPECT_LE(inkColumns(image, cellRect(2, 0)).first, cellRect(2, 0).left() + 6);
    EXPECT_EQ(inkColumns(image, cellRect(2, 1)).first, -1);
    // The cell's last column and last row of pixels carry the grid lines; inkColumns leaves these
    // edges out, so they are looked at directly.
    EXPECT_NE(image.pixelColor(right.right(), right.center().y()), Qt::white);
    EXPECT_NE(image.pixelColor(right.center().x(), right.bottom()), Qt::white);
}

TEST(GridLook, ATextTooLongToPaintShowsItsStartAndAMarkAtTheCellEdge) {
    struct Case {
        qsizetype length;
        bool marked;
    };
    // The limit itself must still be painted whole and one character more must not, which fixes
    // the side the comparison falls on.
    const std::vector<Case> cases = {
        {12, false},
        {longestPaintedText, false},
        {longestPaintedText + 1, true},
        {3'000'000, true},
    };
    const QString words = QStringLiteral("Rossi Mario, via Roma 1, 00100 ");
    Grid grid;
    grid.setRows(int(cases.size()) + 1);
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 3000); // 200 pixels
    std::vector<QString> texts;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The words are 31 characters long. For 12, 12 / 31 + 1 gives one copy, cut to 12; for
        // 3,000,000 it gives 96,775 copies, or 3,000,025 characters, cut to length.
        texts.push_back(words.repeated(cases[i].length / words.size() + 1).first(cases[i].length));
        grid.setTextMatrix(int(i) + 1, 1, texts.back());
    }
    grid.resize(260, 120);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    const QImage image = grid.viewport()->grab().toImage();
    const auto cellImage = [&](int r) {
        return image.copy(grid.visualRect(grid.model()->index(r - 1, 1)));
    };

    const QFontMetrics metrics(grid.font());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int r = int(i) + 1;
        SCOPED_TRACE(cases[i].length);
        EXPECT_EQ(grid.textMatrix(r, 1), texts[i]); // the cell keeps it whole
        const QString shown = grid.shownText(r, 1);
        // Up to the limit the text is handed to the painter unchanged, even where it is wider than
        // the cell, so the checks on the mark do not apply.
        if (!cases[i].marked) {
            EXPECT_EQ(shown, texts[i]);
            continue;
        }
        // U+2026 is the ellipsis, a single character, so chopped(1) takes off the mark and leaves
        // the start of the cell's text.
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_GT(shown.size(), 20);
        EXPECT_TRUE(texts[i].startsWith(shown.chopped(1)));
        // The mark must fit along with the text before it, or the cell's edge would cut it off and
        // hide that something is missing.
        EXPECT_LE(metrics.horizontalAdvance(shown), grid.columnWidth(1));
        const QRect cell = grid.visualRect(grid.model()->index(r - 1, 1));
        const auto [first, last] = inkColumns(image, cell);
        EXPECT_LE(first, cell.left() + 6);
        EXPECT_GE(last, cell.right() - 12); // the mark, at the edge
    }
    // However long past the limit, a line looks the same.
    EXPECT_EQ(cellImage(4), cellImage(3));
    // Row 2 is at the limit and has no mark, so it must look different; otherwise the equality
    // above could hold merely because the mark is never drawn.
    EXPECT_NE(cellImage(4), cellImage(2));
}

TEST(GridScrolling, SetTopRowWorksRightAfterAppending) {
    constexpr int bodyRowsShown = 19;
    Grid grid;
    grid.setCols(2);
    grid.setRows(1);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1500);
    const int row = grid.verticalHeader()->defaultSectionSize();
    grid.resize(400, row + bodyRowsShown * row + 2 * grid.frameWidth());
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    grid.setTopRow(1);
    EXPECT_EQ(grid.topRow(), 1);

    for (int i = 1; i <= 100; ++i)
        grid.addItem(QString::number(i));
    ASSERT_EQ(grid.viewport()->height(), bodyRowsShown * row);
    const int lastPageTop = grid.rows() - bodyRowsShown;
    grid.setTopRow(lastPageTop);
    EXPECT_EQ(grid.topRow(), lastPageTop);
    EXPECT_EQ(grid.rowAt(0) + 1, lastPageTop) << "the view itself scrolled";

    grid.setTopRow(grid.rows() - 1);
    EXPECT_EQ(grid.topRow(), lastPageTop) << "the view stops at the last full page";
    grid.setTopRow(1);
    EXPECT_EQ(grid.topRow(), 1);
}

TEST(GridScrolling, SetTopRowWorksBeforeTheGridIsShown) {
    Grid grid;
    grid.setRows(1);
    for (int i = 1; i <= 200; ++i)
        grid.addItem(QString::number(i));
    // The grid has no final size yet, so the wanted row has to survive until it is shown and laid
    // out.
    grid.setTopRow(50);
    EXPECT_EQ(grid.topRow(), 50);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.rowAt(0) + 1, 50);
    // Items were numbered from 1 as they were added, so row 50 shows "50".
    EXPECT_EQ(shownText(grid, grid.rowAt(0) + 1, 0), "50");
}

class GridMouse : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setCols(3);
        grid.setRows(1);
        // After the heading, item i lands in grid row i, which is far more than fits in 200
        // pixels, so the tests can click in a scrolled grid.
        for (int i = 1; i <= 60; ++i)
            grid.addItem(QStringLiteral("%1\tb\tc").arg(i));
        grid.resize(400, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // The current cell is read while the signal is being handled, so the lists show that it
        // was already set when the signal went out.
        QObject::connect(&grid, &Grid::clicked, [this] {
            clicks.push_back({grid.row(), grid.col()});
        });
        QObject::connect(&grid, &Grid::doubleClicked, [this] {
            doubleClicks.push_back({grid.row(), grid.col()});
        });
    }

    QPoint cellCentre(int r, int c) const {
        // The point is in viewport coordinates and depends on the scroll position, so it must be
        // asked for after scrolling.
        return grid.visualRect(grid.model()->index(r - 1, c)).center();
    }

    Grid grid;
    std::vector<std::pair<int, int>> clicks;
    std::vector<std::pair<int, int>> doubleClicks;
};

TEST_F(GridMouse, ClickAndDoubleClickReportTheCell) {
    struct Case {
        int topRow, row, col;
        bool twice;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, false}, {1, 3, 2, false}, {40, 45, 1, false}, {1, 2, 1, true}, {30, 33, 0, true}};
    for (const Case& c : cases) {
        clicks.clear();
        doubleClicks.clear();
        // The current cell goes back to the heading, so a row left over from the case before
        // cannot pass for the one clicked.
        grid.setRow(0);
        grid.setCol(0);
        grid.setTopRow(c.topRow);
        QApplication::processEvents();
        const QPoint at = cellCentre(c.row, c.col);
        // A point outside the viewport would hit no cell and make the failure look like a mouse
        // fault, so the case stops here.
        ASSERT_TRUE(grid.viewport()->rect().contains(at)) << c.row;
        if (c.twice)
            doubleClick(grid.viewport(), at);
        else
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        const std::vector<std::pair<int, int>> cell{{c.row, c.col}};
        if (c.twice) {
            EXPECT_EQ(doubleClicks, cell);
            // How many clicks a double click brings is left open. There must be at least one, and
            // each must name the same cell.
            EXPECT_FALSE(clicks.empty());
            for (const auto& click : clicks) // the double click's first half
                EXPECT_EQ(click, cell.front());
        } else {
            EXPECT_EQ(clicks, cell);
            EXPECT_TRUE(doubleClicks.empty());
        }
        EXPECT_EQ(grid.text(), grid.textMatrix(c.row, c.col));
    }
}

TEST_F(GridMouse, HeadingClicksChangeNothing) {
    grid.setRow(5);
    grid.setCol(2);
    QHeaderView* heading = grid.horizontalHeader();
    // The middle of column 1's heading: its left edge in the header's viewport plus half its
    // width.
    const QPoint at(heading->sectionViewportPosition(1) + heading->sectionSize(1) / 2,
                    heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
    doubleClick(heading->viewport(), at);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(doubleClicks.empty());
    EXPECT_EQ(grid.row(), 5);
    EXPECT_EQ(grid.col(), 2);
    // Qt's table view selects a whole column on a heading click by default, which must not happen
    // here.
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
}

// Records the texts the view paints, to see what a person would see.
class PaintedTexts : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The text is noted under its grid row, and the base class then paints as usual, so
        // recording does not change the picture.
        painted[{index.row() + 1, index.column()}] = index.data().toString();
        QStyledItemDelegate::paint(painter, option, index);
    }
    // Runs events until the cell has been painted with the text, or gives up.
    bool paints(int r, int c, const QString& text) const {
        // Reading painted[...] adds an empty text for a cell not painted yet, which is why the map
        // is mutable in a const method. Asking about a cell therefore makes it appear in the map.
        return QTest::qWaitFor([&] { return painted[{r, c}] == text; });
    }
    mutable std::map<std::pair<int, int>, QString> painted;
};

// Shows the grid with a painter that notes what it paints.
PaintedTexts* showPainting(Grid& grid) {
    auto* delegate = new PaintedTexts(&grid);
    grid.setItemDelegate(delegate);
    grid.resize(300, 200);
    grid.show();
    return delegate;
}

TEST(GridView, WrittenCellsAreShownOnceEventsRun) {
    Grid grid;
    grid.setCols(2);
    grid.setRows(1);
    PaintedTexts* const delegate = showPainting(grid);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    for (int i = 1; i <= 500; ++i) {
        grid.addItem(QStringLiteral("\t"));
        grid.setRow(grid.rows() - 1);
        grid.setCol(1);
        grid.setText(QString::number(i));
    }
    EXPECT_TRUE(delegate->paints(3, 1, "3"));
    EXPECT_EQ(inserted.count(), 1) << "the view hears of the 500 rows at once";
    EXPECT_EQ(grid.model()->rowCount(), 500);

    // A single write to a row in view is announced and repainted on its own.
    QApplication::processEvents();
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    delegate->painted.clear();
    grid.setTextMatrix(1, 1, "primo");
    EXPECT_TRUE(delegate->paints(1, 1, "primo"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), grid.model()->index(0, 1));
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(0, 1));

    delegate->painted.clear();
    grid.setTopRow(480);
    EXPECT_TRUE(delegate->paints(486, 1, "486"));
    EXPECT_EQ(delegate->painted.count({100, 1}), 0u) << "rows out of view are not painted";
}

TEST(GridView, ARestartedBodyTellsTheViewOnlyTheRowsItEndsWith) {
    Grid grid;
    grid.setCols(2);
    grid.setRows(20);
    PaintedTexts* const delegate = showPainting(grid);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.cells().appendEmptyRows(980);
    grid.setTopRow(1);
    QApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), 999);

    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(grid.model(), &QAbstractItemModel::rowsRemoved);
    const auto refill = [&grid](int rows, const char* text) {
        grid.restartBody();
        EXPECT_EQ(grid.rows(), 20);
        EXPECT_EQ(grid.textMatrix(2, 1), "") << "the body is empty at once";
        QApplication::processEvents(); // as a read lets events run while it waits
        grid.setTextMatrix(2, 1, text);
        grid.cells().appendEmptyRows(rows - 20);
        grid.setTopRow(1);
    };
    refill(1000, "uguale");
    EXPECT_EQ(grid.model()->rowCount(), 999);
    EXPECT_TRUE(delegate->paints(2, 1, "uguale"));
    EXPECT_EQ(inserted.count() + removed.count(), 0) << "as many rows as before: no change of rows";

    refill(600, "meno");
    EXPECT_TRUE(delegate->paints(2, 1, "meno"));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 599);
    EXPECT_EQ(removed[0][2].toInt(), 998);
    EXPECT_EQ(grid.model()->rowCount(), 599);

    // Any change of shape in between tells the view first.
    grid.restartBody();
    grid.setCols(3);
    EXPECT_EQ(grid.model()->rowCount(), 19);
}

// The two writes join into one area, grid rows 2 to 8 and columns 0 to 2. Shrinking to 5 rows
// leaves grid rows 0 to 4, so the area is cut to rows 2 to 4, or model rows 1 to 3. An index for
// row 8 would be invalid by the time the view hears of it.
TEST(GridView, WritesBeforeShrinkingAreAnnouncedWithinTheRowsLeft) {
    Grid grid;
    grid.setCols(3);
    grid.setRows(10);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    grid.setTextMatrix(2, 0, "a");
    grid.setTextMatrix(8, 2, "b");
    grid.setRows(5);
    QApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), grid.model()->index(1, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(3, 2));
}

} // namespace
} // namespace zorb
