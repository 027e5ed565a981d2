#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace zorb {

// The cells of the grid, row 0 (the heading) included, kept row after row in one flat
// vector. Views see row 0 through headerData and the body rows 1..last as their rows 0..n-2.
// Indices out of range are ignored by setters and read as empty by getters.
// Appended rows and body cell writes are announced together, once control is back in the
// event loop (or before anything else changes the table's shape): a register read appends a
// hundred thousand rows and writes six times as many cells, and the view needs to hear of
// them only once.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int gridRows() const { return rows_; }
    void setGridRows(int n); // at least 1: the heading stays
    int gridCols() const { return cols_; }
    void setGridCols(int n); // at least 1

    QString cell(int r, int c) const;
    void setCell(int r, int c, const QString& text);
    // Appends a row whose cells take the tab-separated parts of item from column 0.
    void appendRow(const QString& item);
    void clearBody();
    // Room for rows to come, so that appending them does not move the cells already there.
    void reserveRows(int n) { cells_.reserve(std::size_t(std::max(n, 0)) * std::size_t(cols_)); }
    // Tells the view now of the rows appended since it last heard.
    void announceRows();

    // A cell that warns (a difference the user must see) is painted red. Clearing the body
    // or changing the table's shape ends every warning.
    static constexpr int warningRole = Qt::UserRole;
    void setCellWarning(int r, int c);

    void setCellAlignment(int c, Qt::Alignment alignment);
    void setHeadingAlignment(int c, Qt::Alignment alignment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool contains(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    QString& at(int r, int c) { return cells_[std::size_t(r) * cols_ + c]; }
    const QString& at(int r, int c) const { return cells_[std::size_t(r) * cols_ + c]; }
    void restride(int newCols);
    QString rowDescription(int r) const;
    void noteChanged(int r, int c);
    void scheduleAnnouncement();
    void announceChanges();

    int rows_ = 2;
    int announcedRows_ = 2; // what the view knows; rows_ once announced
    int cols_ = 2;
    std::vector<QString> cells_;
    std::vector<Qt::Alignment> cellAlignment_;
    std::vector<Qt::Alignment> headingAlignment_;
    std::vector<std::pair<int, int>> warnings_; // rows and columns; a few at most
    QRect unannounced_; // written body cells not yet announced: x is the column, y the row
};

} // namespace zorb
