#pragma once

#include "platform/computed_rows.h"

#include <QByteArray>

#include <vector>

namespace zorb {

// The lines a listing shows, one row each from the grid's row 2 on: " " and the line's number,
// then its text in Windows-1252. Each row keeps only where its line starts and its number;
// the texts are made when asked for, from the bytes as read, which never change behind the
// view whatever happens to the file.
class NotebookRows : public ComputedRows {
public:
    // The bytes are a notebook as read whole, so no larger than a read takes.
    explicit NotebookRows(const QByteArray& bytes) : bytes_(bytes) {}

    void add(qsizetype start, qint64 number);

    int rowCount() const override { return int(rows_.size()); }
    QString cell(int row, int column) const override;

private:
    struct Row {
        quint32 start;
        quint32 number;
    };

    QByteArray bytes_;
    std::vector<Row> rows_;
};

} // namespace zorb
