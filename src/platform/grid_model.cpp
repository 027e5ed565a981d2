#include "platform/grid_model.h"

#include <QMetaObject>
#include <QStringList>

#include <algorithm>

namespace zorb {

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent), cells_(std::size_t(rows_) * cols_),
      cellAlignment_(cols_, Qt::AlignLeft), headingAlignment_(cols_, Qt::AlignLeft) {}

void GridModel::setGridRows(int n) {
    announceRows();
    if (n != rows_)
        warnings_.clear();
    n = std::max(n, 1);
    if (n > rows_) {
        beginInsertRows({}, rows_ - 1, n - 2);
        rows_ = announcedRows_ = n;
        cells_.resize(std::size_t(rows_) * cols_);
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows({}, n - 1, rows_ - 2);
        rows_ = announcedRows_ = n;
        cells_.resize(std::size_t(rows_) * cols_);
        endRemoveRows();
    }
}

void GridModel::setGridCols(int n) {
    announceRows();
    if (n != cols_)
        warnings_.clear();
    n = std::max(n, 1);
    if (n > cols_) {
        beginInsertColumns({}, cols_, n - 1);
        restride(n);
        endInsertColumns();
    } else if (n < cols_) {
        beginRemoveColumns({}, n, cols_ - 1);
        restride(n);
        endRemoveColumns();
    }
}

void GridModel::restride(int newCols) {
    std::vector<QString> cells(std::size_t(rows_) * newCols);
    const int kept = std::min(cols_, newCols);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < kept; ++c)
            cells[std::size_t(r) * newCols + c] = std::move(at(r, c));
    cells_ = std::move(cells);
    cols_ = newCols;
    cellAlignment_.resize(cols_, Qt::AlignLeft);
    headingAlignment_.resize(cols_, Qt::AlignLeft);
}

QString GridModel::cell(int r, int c) const {
    return contains(r, c) ? at(r, c) : QString();
}

void GridModel::setCell(int r, int c, const QString& text) {
    if (!contains(r, c))
        return;
    if (r == 0) {
        if (at(r, c) == text)
            return; // the headings are written again at every read
        at(r, c) = text;
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else {
        at(r, c) = text;
        noteChanged(r, c);
    }
}

void GridModel::noteChanged(int r, int c) {
    if (unannounced_.isNull())
        scheduleAnnouncement();
    unannounced_ = unannounced_.united(QRect(c, r, 1, 1));
}

void GridModel::scheduleAnnouncement() {
    if (unannounced_.isNull() && announcedRows_ == rows_)
        QMetaObject::invokeMethod(
            this, [this] { announceChanges(); }, Qt::QueuedConnection);
}

void GridModel::announceRows() {
    if (announcedRows_ == rows_)
        return;
    beginInsertRows({}, announcedRows_ - 1, rows_ - 2);
    announcedRows_ = rows_;
    endInsertRows();
}

void GridModel::announceChanges() {
    announceRows();
    // Rows or columns may have gone since the writes.
    const QRect changed = unannounced_.intersected(QRect(0, 1, cols_, rows_ - 1));
    unannounced_ = QRect();
    if (!changed.isEmpty())
        emit dataChanged(index(changed.top() - 1, changed.left()),
                         index(changed.bottom() - 1, changed.right()), {Qt::DisplayRole});
}

void GridModel::appendRow(const QString& item) {
    scheduleAnnouncement();
    ++rows_;
    cells_.resize(std::size_t(rows_) * cols_);
    if (item.count(QLatin1Char('\t')) == item.size())
        return; // an empty row, the common case
    int c = 0;
    for (const QStringView part : QStringView(item).tokenize(u'\t')) {
        if (c == cols_)
            break;
        at(rows_ - 1, c++) = part.toString();
    }
}

void GridModel::clearBody() {
    announceRows();
    warnings_.clear();
    std::fill(cells_.begin() + cols_, cells_.end(), QString());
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
        return at(index.row() + 1, index.column());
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
        const QString text = at(r, c).trimmed();
        if (text.isEmpty())
            continue;
        const QString heading = at(0, c).trimmed();
        cells.append(heading.isEmpty() ? text : heading + QLatin1Char(' ') + text);
    }
    return QStringLiteral("Riga %1 di %2: ").arg(r).arg(rows_ - 1) +
           cells.join(QStringLiteral(", "));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= cols_)
        return {};
    if (role == Qt::DisplayRole)
        return at(0, section);
    if (role == Qt::TextAlignmentRole)
        return int(headingAlignment_[section] | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace zorb
