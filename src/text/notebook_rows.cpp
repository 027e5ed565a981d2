#include "text/notebook_rows.h"

#include "platform/whole_file.h"
#include "platform/win1252.h"
#include "text/notebook_lines.h"

#include <limits>

namespace zorb {

// Every start and line number of a file read whole fits the rows' 32 bits.
static_assert(maxReadBytes < std::numeric_limits<quint32>::max());

void NotebookRows::add(qsizetype start, qint64 number) {
    rows_.push_back({quint32(start), quint32(number)});
}

QString NotebookRows::cell(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return {};
    const Row& r = rows_[std::size_t(row)];
    if (column == 0)
        return QLatin1Char(' ') + QString::number(r.number);
    if (column != 1)
        return {};
    const qsizetype end = lineEndFrom(bytes_, r.start);
    return fromWindows1252(QByteArrayView(bytes_).sliced(r.start, end - r.start));
}

} // namespace zorb
