// A bank file of any bytes read into the grid: a plain read, a read from a date and a
// search, with or without month headings, totals and printing, in lire or euro; then the
// spreadsheet export of what the grid shows, the journal and CSV exports of what it lists, and
// a save and a delete worked out on the bytes; and every amount as the general parse reads it.

#include "fuzz_input.h"

#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/csv_export.h"
#include "bank/export_lines.h"
#include "bank/journal_export.h"
#include "bank/register_rows.h"
#include "platform/grid_model.h"
#include "platform/win1252.h"

#include <QStringList>

#include <cmath>

using namespace zorb;

namespace {

struct CountingPrintout : RegisterPrintout {
    qint64 records = 0;
    QStringList lines;
    void nextRecord() override { ++records; }
    void line(const QString& text) override { lines.append(text); }
};

// The first whole record (1 = the header) whose 45th byte is not a line feed; 0 when none.
qint64 firstWithoutLineFeed(QByteArrayView file) {
    for (qint64 n = 1; n <= recordCount(file.size()); ++n)
        if (recordAt(file, n).back() != '\n')
            return n;
    return 0;
}

// Every record's amount, read in place eight digits at a time where it can be, is what the
// general parse of a number makes of it, the sign of a zero included.
void checkAmounts(QByteArrayView file) {
    for (qint64 n = 2; n <= recordCount(file.size()); ++n) {
        const QByteArrayView record = recordAt(file, n);
        const double fast = amountOf(record);
        const double general = generalAmountOf(record);
        FUZZ_CHECK(fast == general && std::signbit(fast) == std::signbit(general));
    }
}

// A change a writer made is a whole register again, with the count it should have.
void checkWritten(const BankChange& change, qint64 records) {
    if (change.fault != BankFault::None)
        return;
    const QByteArray& file = change.content;
    FUZZ_CHECK(isBankFile(file));
    FUZZ_CHECK(file.size() == records * recordLength);
    FUZZ_CHECK(firstWithoutLineFeed(file) == 0);
    FUZZ_CHECK(file.first(5) == QByteArray::number(records).leftJustified(5, ' '));
}

// The save and the delete refuse what they cannot rewrite as records, naming the first record
// out of place before a cut end, and otherwise write whole records.
void checkWriters(QByteArrayView file) {
    const qint64 records = recordCount(file.size());
    const qint64 bad = firstWithoutLineFeed(file);
    const bool isRegister = isBankFile(file);
    const BankFault expected = !isRegister                       ? BankFault::NotBankFile
                               : bad != 0                        ? BankFault::BadRecord
                               : file.size() % recordLength != 0 ? BankFault::IncompleteRecord
                                                                 : BankFault::None;

    const BankChange saved =
        withMovementInserted(file, movementRecord(dateKeyOf(QStringLiteral("01/01/26")),
                                                  QStringLiteral("x"), QStringLiteral("-1")));
    if (file.isEmpty()) {
        FUZZ_CHECK(saved.fault == BankFault::None);
        checkWritten(saved, 2);
    } else {
        FUZZ_CHECK(saved.fault == expected);
        checkWritten(saved, records + 1);
    }

    const QByteArrayView first = recordAt(file, 2);
    const ShownMovement shown =
        first.isEmpty()
            ? ShownMovement{}
            : ShownMovement{displayDateOf(first.first(dateKeyLength)),
                            fromWindows1252(first.sliced(dateKeyLength, causaleLength))};
    const BankChange removed = withMovementRemoved(file, 1, shown);
    if (expected != BankFault::None)
        FUZZ_CHECK(removed.fault == expected);
    else
        FUZZ_CHECK(removed.fault ==
                   (first.isEmpty() ? BankFault::NoSuchMovement : BankFault::None));
    checkWritten(removed, records - 1);
    for (const BankChange* change : {&saved, &removed})
        FUZZ_CHECK(change->badRecord == (change->fault == BankFault::BadRecord ? bad : 0));
}

// The exports carry what the grid lists, or refuse the whole file; a causale never breaks a
// journal's lines: only a transaction's first line starts with a digit, one for each movement
// that is not a note and one for the balance a read from a date starts with.
void checkExports(QByteArrayView file, const RegisterQuery& query, qint64 listed) {
    const ExportedRegister exported = exportedRegister(file, query, QStringLiteral("f"));
    if (!exported.failure.isEmpty()) {
        FUZZ_CHECK(exported.movements.isEmpty());
        return;
    }
    FUZZ_CHECK(isBankFile(file) && firstWithoutLineFeed(file) == 0 &&
               file.size() % recordLength == 0);
    FUZZ_CHECK(exported.movements.size() == listed);
    qint64 transactions = exported.opening && *exported.opening != 0 ? 1 : 0;
    for (const ExportedMovement& m : exported.movements)
        transactions += m.lire != 0;
    qint64 starting = 0;
    for (const QString& line :
         journalText(exported, QStringLiteral("assets:banca:f"), QStringLiteral("f"))
             .split(QLatin1Char('\n')))
        starting += !line.isEmpty() && line[0].isDigit();
    FUZZ_CHECK(starting == transactions);
    FUZZ_CHECK(csvText(exported).startsWith(QLatin1String("Data,Causale,")));
}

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
    const QByteArray file = in.rest().toByteArray();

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
    // Every dated row is there, in grid order, and nothing else.
    qsizetype at = 0;
    for (int r = 1; r < cells.gridRows(); ++r) {
        if (cells.cell(r, 2).isEmpty())
            continue;
        QString line;
        for (int c = 2; c <= 5; ++c)
            line += cells.cell(r, c) + QLatin1Char('\t');
        line += QLatin1String("\r\n");
        FUZZ_CHECK(QStringView(exported).sliced(at).startsWith(line));
        at += line.size();
    }
    FUZZ_CHECK(at == exported.size());

    checkExports(file, query, listed);
    checkWriters(file);
    checkAmounts(file);
    return 0;
}
