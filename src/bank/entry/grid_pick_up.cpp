#include "bank/entry/grid_pick_up.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/entry/amount_entry.h"
#include "bank/entry/causale_box.h"
#include "platform/blanks.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/numeric_value.h"
#include "platform/text_box.h"
#include "text/text_commands.h"

#include <limits>

namespace zorb {

namespace {

// The order is that of the grid's columns, since the values are compared with its column index.
enum Column { numberColumn, weekdayColumn, dateColumn, causaleColumn, amountColumn, balanceColumn };

// Numbers outside the int range become 0, which the deletion takes as no pick; converting them
// directly would be undefined.
int movementNumberOf(const QString& cell) {
    const double number = numericValue(cell);
    return number >= 0 && number <= std::numeric_limits<int>::max() ? int(number) : 0;
}

} // namespace

void pickUpCell(MainWindow& w) {
    SharedState& s = w.state;
    Grid& grid = *w.Grid1;
    s.selectedRecordNumber = 0;
    if (s.pendingImport || !s.versionListFile.isEmpty() || s.summaryShown)
        return; // the grid shows a statement, versions or a summary, not the file
    if (s.fileMode != 0) {
        pickUpTextLine(w);
        return;
    }
    const QString cell = grid.text();
    switch (grid.col()) {
    case numberColumn:
        s.selectedRecordNumber = movementNumberOf(cell);
        s.selectedDate = grid.textMatrix(grid.row(), dateColumn);
        s.selectedCausale = grid.textMatrix(grid.row(), causaleColumn);
        break;
    case dateColumn:
        w.Text3->setText(cell);
        grid.setCol(weekdayColumn);
        w.Label12->setText(grid.text());
        break;
    case causaleColumn:
        if (!cell.contains(QLatin1String("====== Mese"))) {
            w.Text4->setText(trimBlanks(cell));
            showCausaleCount(w);
        }
        break;
    case amountColumn:
    case balanceColumn:
        w.Text5->setText(amountOfCell(cell));
        break;
    }
}

void gridDoubleClicked(MainWindow& w) {
    showNotice(w, QStringLiteral("Click le finestre sopra !"));
}

} // namespace zorb
