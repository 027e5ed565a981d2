#include "platform/grid_model.h"

#include "platform/computed_rows.h"

#include <QMetaObject>
#include <QStringList>

#include <algorithm>

namespace zorb {

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent), heading_(cols_), cellAlignment_(cols_, Qt::AlignLeft),
      headingAlignment_(cols_, Qt::AlignLeft) {}

void GridModel::setGridRows(int n) {
    n = std::max(n, 1);
    if (n == rows_)
        return; // a fill that follows keeps the view's rows until it is done
    announceRows();
    warnings_.clear();
    if (n > rows_) {
        beginInsertRows({}, rows_ - 1, n - 2);
        rows_ = announcedRows_ = n;
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows({}, n - 1, rows_ - 2);
        rows_ = announcedRows_ = n;
        std::erase_if(written_, [n](const auto& row) { return row.first >= n; });
        // Rows gone lose their texts, as written ones do: growing again shows them empty.
        computedRows_ = std::clamp(n - computedFirst_, 0, computedRows_);
        endRemoveRows();
    }
}

void GridModel::setGridCols(int n) {
    n = std::max(n, 1);
    if (n == cols_)
        return;
    announceRows();
    warnings_.clear();
    if (n > cols_) {
        beginInsertColumns({}, cols_, n - 1);
        resizeColumns(n);
        endInsertColumns();
    } else if (n < cols_) {
        beginRemoveColumns({}, n, cols_ - 1);
        resizeColumns(n);
        endRemoveColumns();
    }
}

void GridModel::resizeColumns(int newCols) {
    for (auto& [r, cells] : written_)
        cells.resize(newCols);
    computedCols_ = std::min(computedCols_, newCols);
    cols_ = newCols;
    heading_.resize(cols_);
    cellAlignment_.resize(cols_, Qt::AlignLeft);
    headingAlignment_.resize(cols_, Qt::AlignLeft);
}

std::optional<QString>& GridModel::written(int r, int c) {
    std::vector<std::optional<QString>>& cells = written_[r];
    cells.resize(cols_);
    return cells[c];
}

QString GridModel::cell(int r, int c) const {
    if (!contains(r, c))
        return {};
    if (r == 0)
        return heading_[c];
    if (const auto row = written_.find(r); row != written_.end() && row->second[c])
        return *row->second[c];
    if (r >= computedFirst_ && r - computedFirst_ < computedRows_ && c < computedCols_)
        return computed_->cell(r - computedFirst_, c);
    return {};
}

void GridModel::setCell(int r, int c, const QString& text) {
    if (!contains(r, c))
        return;
    if (r == 0) {
        if (heading_[c] == text)
            return; // the headings are written again at every read
        heading_[c] = text;
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else {
        written(r, c) = text;
        noteChanged(r, c);
    }
}

// Keeps one bounding rectangle, not a list: writes to (1, 0) and (5, 2) announce all of rows 1 to
// 5, columns 0 to 2. The scheduling comes first because it tests whether anything is pending yet.
void GridModel::noteChanged(int r, int c) {
    if (unannounced_.isNull())
        scheduleAnnouncement();
    unannounced_ = unannounced_.united(QRect(c, r, 1, 1));
}

void GridModel::scheduleAnnouncement() {
    if (announcementQueued_)
        return;
    announcementQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { announceChanges(); }, Qt::QueuedConnection);
}

void GridModel::announceRows() {
    rowsHeld_ = false;
    if (rows_ < announcedRows_) {
        beginRemoveRows({}, rows_ - 1, announcedRows_ - 2);
        announcedRows_ = rows_;
        endRemoveRows();
    } else if (rows_ > announcedRows_) {
        beginInsertRows({}, announcedRows_ - 1, rows_ - 2);
        announcedRows_ = rows_;
        endInsertRows();
    }
}

void GridModel::announceChanges() {
    announcementQueued_ = false;
    if (!rowsHeld_)
        announceRows();
    // Rows or columns may have gone since the writes, and the view may not have the rows yet.
    const QRect changed =
        unannounced_.intersected(QRect(0, 1, cols_, std::min(rows_, announcedRows_) - 1));
    unannounced_ = QRect();
    if (!changed.isEmpty())
        emit dataChanged(index(changed.top() - 1, changed.left()),
                         index(changed.bottom() - 1, changed.right()), {Qt::DisplayRole});
}

void GridModel::restartBody(int n) {
    warnings_.clear();
    written_.clear();
    computed_.reset();
    computedRows_ = 0;
    rows_ = std::max(n, 1);
    rowsHeld_ = true;
    // The view shows every row it has empty until it hears of the rows the fill leaves.
    if (announcedRows_ > 1)
        emit dataChanged(index(0, 0), index(announcedRows_ - 2, cols_ - 1), {Qt::DisplayRole});
}

void GridModel::appendRow(const QString& item) {
    appendEmptyRows(1);
    if (item.count(QLatin1Char('\t')) == item.size())
        return; // an empty row, the common case
    int c = 0;
    for (const QStringView part : QStringView(item).tokenize(u'\t')) {
        if (c == cols_)
            break;
        written(rows_ - 1, c++) = part.toString();
    }
}

void GridModel::appendEmptyRows(int n) {
    if (n <= 0)
        return;
    scheduleAnnouncement();
    rows_ += n;
}

void GridModel::showComputedRows(int firstRow, std::shared_ptr<const ComputedRows> rows) {
    computed_ = std::move(rows);
    computedFirst_ = std::max(firstRow, 1);
    computedRows_ = computed_ ? computed_->rowCount() : 0;
    computedCols_ = cols_;
    // Only the rows the view already has need telling; the others come with their announcement.
    const int last = std::min(computedFirst_ + computedRows_, announcedRows_) - 1;
    if (last >= computedFirst_) {
        noteChanged(computedFirst_, 0);
        noteChanged(last, cols_ - 1);
    }
}

void GridModel::clearBody() {
    announceRows();
    warnings_.clear();
    written_.clear();
    computed_.reset();
    computedRows_ = 0;
    if (rows_ > 1)
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1), {Qt::DisplayRole});
}

void GridModel::setCellWarning(int r, int c) {
    if (r < 1 || !contains(r, c))
        return;
    warnings_.emplace_back(r, c);
    noteChanged(r, c);
}

void GridModel::setCellAlignment(int c, Qt::Alignment alignment) {
    // Every read sets the layout again; the view need not hear of it when it is the same.
    if (c < 0 || c >= cols_ || cellAlignment_[c] == alignment)
        return;
    // The signal below reaches to the last row, which the view must know by then.
    announceRows();
    cellAlignment_[c] = alignment;
    if (rows_ > 1)
        emit dataChanged(index(0, c), index(rows_ - 2, c), {Qt::TextAlignmentRole});
}

void GridModel::setHeadingAlignment(int c, Qt::Alignment alignment) {
    if (c < 0 || c >= cols_ || headingAlignment_[c] == alignment)
        return;
    headingAlignment_[c] = alignment;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announcedRows_ - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !contains(index.row() + 1, index.column()))
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return int(cellAlignment_[index.column()] | Qt::AlignVCenter);
    if (role == warningRole)
        return std::find(warnings_.begin(), warnings_.end(),
                         std::pair(index.row() + 1, index.column())) != warnings_.end();
    if (role == Qt::AccessibleDescriptionRole)
        return rowDescription(index.row() + 1);
    return {};
}

QString GridModel::rowDescription(int r) const {
    // What a screen reader says of the row the current cell is on: where it is, then each
    // filled cell under its heading.
    QStringList cells;
    for (int c = 0; c < cols_; ++c) {
        const QString text = cell(r, c).trimmed();
        if (text.isEmpty())
            continue;
        const QString heading = heading_[c].trimmed();
        cells.append(heading.isEmpty() ? text : heading + QLatin1Char(' ') + text);
    }
    return QStringLiteral("Riga %1 di %2: ").arg(r).arg(rows_ - 1) +
           cells.join(QStringLiteral(", "));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= cols_)
        return {};
    if (role == Qt::DisplayRole)
        return heading_[section];
    if (role == Qt::TextAlignmentRole)
        return int(headingAlignment_[section] | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace zorb
