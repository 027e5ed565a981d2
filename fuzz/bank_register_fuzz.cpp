// A bank file of any bytes read into the grid: a plain read, a read from a date and a
// search, with or without month headings, totals and printing, in lire or euro; then the
// spreadsheet export of what the grid shows.

#include "fuzz_input.h"

#include "bank/bank_file.h"
#include "bank/export_lines.h"
#include "bank/register_rows.h"
#include "platform/grid_model.h"

#include <QStringList>

using namespace zorb;

namespace {

struct CountingPrintout : RegisterPrintout {
    qint64 records = 0;
    QStringList lines;
    void nextRecord() override { ++records; }
    void line(const QString& text) override { lines.append(text); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    RegisterQuery query;
    query.needle = in.sized(8).toByteArray();
    const QString dateBox = QString::fromLatin1(in.bytes(8));
    if (flags & 1)
        query.startKey = dateKeyOf(dateBox);
    query.summed = RegisterQuery::Summed((flags >> 1) % 3);
    query.euro = flags & 8;
    query.separators = flags & 16;
    query.totals = flags & 32;
    const bool printing = flags & 64;
    const QByteArrayView file = in.rest();

    GridModel cells;
    cells.setGridCols(6);
    cells.setGridRows(20);
    CountingPrintout printout;
    const bool found = listRegister(cells, file, query, printing ? &printout : nullptr);

    // Every movement row is numbered, in file order, within the file.
    const qint64 movements = qMax<qint64>(recordCount(file.size()) - 1, 0);
    qint64 listed = 0;
    qint64 lastNumber = 0;
    int lastWritten = 1;
    for (int r = 2; r < cells.gridRows(); ++r) {
        for (int c = 0; c < 6; ++c)
            if (!cells.cell(r, c).isEmpty())
                lastWritten = r;
        const QString number = cells.cell(r, 0);
        if (number.isEmpty() || number.startsWith(QLatin1Char('-')) ||
            number.startsWith(QLatin1Char('=')))
            continue; // a month heading, a blank row or the totals' rules
        bool ok = false;
        const qint64 n = number.toLongLong(&ok);
        FUZZ_CHECK(ok && n > lastNumber && n <= movements);
        FUZZ_CHECK(!cells.cell(r, 2).isEmpty());
        lastNumber = n;
        ++listed;
    }
    FUZZ_CHECK(found == (listed > 0));
    if (query.needle.isEmpty() && query.startKey.isEmpty())
        FUZZ_CHECK(listed == movements);
    if (!query.totals)
        FUZZ_CHECK(cells.gridRows() - 1 - lastWritten >= 5);
    if (printing) {
        FUZZ_CHECK(printout.records == movements);
        FUZZ_CHECK(printout.lines.size() == listed + 1 + (query.totals ? 2 : 0));
    }

    const QString exported =
        exportText(cells.gridRows(), [&cells](int r, int c) { return cells.cell(r, c); });
    // Rows are added while the text is under its limit, so only the last one crosses it: at
    // most four cells of 80 characters (the totals' rules) with their tabs.
    FUZZ_CHECK(exported.size() < 20000 + 4 * 81 + 2);
    FUZZ_CHECK(exported.isEmpty() || exported.endsWith(QLatin1String("\r\n")));
    return 0;
}
