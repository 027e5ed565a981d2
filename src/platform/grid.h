#pragma once

#include <QString>
#include <QTableView>

#include <span>
#include <vector>

namespace zorb {

class GridModel;

// A column of a grid's layout: its width, the alignment of its cells and heading (0 left,
// 1 right, 2 centre) and its heading.
struct GridColumn {
    int widthTwips;
    int alignment;
    const char* heading;
};

// A table of text cells: row 0 is the heading, shown by the horizontal header and kept in
// view; rows 1..last scroll under it. It starts with two rows and two columns, and the
// current cell at row 1, column 0. The current cell (row(), col()) is ours, not the view's:
// the program moves it to read and write cells, and a click moves it too, as do the arrow
// keys; Enter or Space on a cell is a click on it. Tab leaves the grid for the next control.
// Out-of-range rows, columns and alignment codes are ignored by setters and read as empty
// (width 0) by getters; setRows and setCols clamp to at least 1.
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    void setColWidth(int col, int twips);
    int colWidth(int col) const;
    void setColAlignment(int col, int alignment); // 0 left, 1 right, 2 centre
    void setFixedAlignment(int col, int alignment);
    // These columns and no others, and 20 rows.
    void setColumns(std::span<const GridColumn> columns);

    int row() const { return row_; }
    void setRow(int r);
    int col() const { return col_; }
    void setCol(int c);
    QString text() const;
    void setText(const QString& text);
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    // What the cell shows of its text: past longestPaintedText characters only its start,
    // with a mark that it goes on; the cell keeps the whole text.
    QString shownText(int r, int c) const;

    // The cells themselves, for code that fills many of them and needs no view.
    GridModel& cells() { return *model_; }

    void addItem(const QString& item);
    void clearBody();
    // Empties the body and cuts it to the 20 rows a listing starts from, for a listing that
    // follows and ends by setting the top row: the view hears of its rows then, at once.
    void restartBody();

    int topRow() const;
    void setTopRow(int r);

    // Rows, heading and columns laid out again at the window's zoom (their twips stay).
    void followZoom();

signals:
    void clicked();
    void doubleClicked();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveToCell(const QModelIndex& index);

    GridModel* model_;
    std::vector<int> widthsTwips_;
    int row_ = 1;
    int col_ = 0;
};

} // namespace zorb
