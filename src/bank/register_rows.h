#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zorb {

class GridModel;

// What one read of the register lists and how it shows it.
struct RegisterQuery {
    QByteArray needle;   // Windows-1252 bytes the record after its date must hold; empty: any
    QByteArray startKey; // the first date key listed; empty: from the first movement
    // Which movements the balance and the totals add up: every one (a plain read), those
    // listed (a search summing what it finds), or none (a search that lists only).
    enum class Summed { Every, Listed, None } summed = Summed::Every;
    bool euro = false;
    bool separators = false; // a month heading before each month's first movement
    bool totals = false;     // the totals block after the movements
};

// Where a read that prints sends its lines. A printer takes its time, so it hears of each
// record before it is looked at and can let events run.
class RegisterPrintout {
public:
    virtual ~RegisterPrintout() = default;
    virtual void nextRecord() = 0;
    virtual void line(const QString& text) = 0;
};

// Lists the movements of a bank file's bytes into the grid's cells from row 2 on (row 1
// holds the title), keeping five empty rows below the last one, then the totals block in
// them when it is on; the printout, when there is one, gets each movement's line, the closing
// rule and the totals. The grid shows the rows from the bytes given, which it keeps, and makes
// a cell's text only when it is asked for. Any bytes are read: a record cut short at the end
// is left out. Answers whether any movement was listed.
bool listRegister(GridModel& cells, const QByteArray& file, const RegisterQuery& query,
                  RegisterPrintout* printout);

} // namespace zorb
