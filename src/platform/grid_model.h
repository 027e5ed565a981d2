#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorb {

class ComputedRows;

// The cells of the grid, row 0 (the heading) included. Views see row 0 through headerData and
// the body rows 1..last as their rows 0..n-2. A body cell is the text written into it, or else
// what the computed rows shown there make of it, or else empty: only written cells are
// stored. Indices out of range are ignored by setters and read as empty by getters.
// Appended rows and body cell writes are announced together, once control is back in the
// event loop (or before anything else changes the table's shape): a register read appends a
// hundred thousand rows, and the view needs to hear of them only once.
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
    void appendEmptyRows(int n);
    // Shows the rows from firstRow on; those past the grid's rows stay out of sight until it
    // has them. A cell written there, before or after, is shown in place of the computed one.
    // Clearing the body ends them, as does a shape that no longer holds them.
    void showComputedRows(int firstRow, std::shared_ptr<const ComputedRows> rows);
    void clearBody();
    // Empties the body and cuts it to n rows, for a fill that follows at once: the view hears
    // of the rows the fill leaves when it is next told of rows, as one change, rather than
    // of rows dropped now and the same number appended again (a read of a hundred thousand
    // rows after another). Meanwhile it shows the rows it has, empty.
    void restartBody(int n);
    // Tells the view now of the rows appended or cut since it last heard.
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
    std::optional<QString>& written(int r, int c);
    void resizeColumns(int newCols);
    QString rowDescription(int r) const;
    void noteChanged(int r, int c);
    void scheduleAnnouncement();
    void announceChanges();

    int rows_ = 2;
    int announcedRows_ = 2; // what the view knows; rows_ once announced
    bool rowsHeld_ = false; // a restarted body's rows wait for announceRows
    bool announcementQueued_ = false;
    int cols_ = 2;
    std::vector<QString> heading_;
    // Written body cells by row; a row's vector has a place for every column.
    std::unordered_map<int, std::vector<std::optional<QString>>> written_;
    std::shared_ptr<const ComputedRows> computed_;
    int computedFirst_ = 0; // the grid row of the computed rows' first
    int computedRows_ = 0;  // how many of them the shape still holds
    int computedCols_ = 0;
    std::vector<Qt::Alignment> cellAlignment_;
    std::vector<Qt::Alignment> headingAlignment_;
    std::vector<std::pair<int, int>> warnings_; // rows and columns; a few at most
    QRect unannounced_; // written body cells not yet announced: x is the column, y the row
};

} // namespace zorb
