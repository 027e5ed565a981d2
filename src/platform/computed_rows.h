#pragma once

#include <QString>

namespace zorb {

// Rows a grid shows from data of their own (a register's or a notebook's bytes as read)
// rather than from cells it stores: a cell's text is made when the view or a command asks for
// it, so a read of a hundred thousand rows builds only the twenty strings a window shows.
class ComputedRows {
public:
    virtual ~ComputedRows() = default;
    virtual int rowCount() const = 0;
    // The text of a cell; row 0 is the first of these rows. Out of range: empty.
    virtual QString cell(int row, int column) const = 0;
};

} // namespace zorb
