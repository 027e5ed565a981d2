#pragma once

#include "import/import_plan.h"

#include <QList>
#include <QString>

namespace zorb {

// Whether a planned row goes in, the user's switch applied: a new row unless switched off, a
// row maybe present only when switched on, no other.
bool isImported(const PlannedRow& row, bool switched);

// Whether a row goes in when the rows are set against the register again before they are
// written: as the user decided on the row shown, and only when it is still to be imported as
// shown. A row saved meanwhile stays out; so does a new one that a movement saved meanwhile
// makes maybe present, unless the user let it in as maybe present.
bool stillImported(const PlannedRow& shown, bool switched, const PlannedRow& now);

// A row's state as the preview and the command line name it: "nuovo", "gia' presente",
// "forse presente", "non contabilizzato", "errore: " and why.
QString plannedStateText(const PlannedRow& row);

// The causale a row shows: its record's when it has one, else the start of the bank's text.
QString shownCausale(const StatementRow& row, const PlannedRow& planned);

// How many rows of a plan are in each state, and how many go in.
struct ImportCounts {
    int newRows = 0;
    int present = 0;
    int maybePresent = 0;
    int notBooked = 0;
    int errors = 0;
    int switchedOff = 0; // new rows the user left out
    int switchedOn = 0;  // rows maybe present the user let in
    int imported() const { return newRows - switchedOff + switchedOn; }
    bool operator==(const ImportCounts&) const = default;
};
ImportCounts importCounts(const ImportPlan& plan, const QList<bool>& switched = {});

// "2 nuovi, 1 gia' presenti, 0 forse presenti, 0 non contabilizzati, 1 errori"
QString stateCountsText(const ImportCounts& counts);

// What "Salva" asks before filing the rows: how many go in and into which file, then what
// stays out, so that the user decides knowing it.
QString importQuestionText(const ImportCounts& counts, const QString& bankFile);

} // namespace zorb
