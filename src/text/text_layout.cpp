/*
 * Prepares the grid for a notebook listing, with sizes in twips and the headings in row 0.
 * listLines calls it after emptying the grid's body, then writes the title in row 1 and the lines
 * from row 2.
 */
#include "text/text_layout.h"

#include "app/main_window.h"
#include "platform/grid.h"
#include "platform/twips.h"

namespace zorb {

void applyTextLayout(MainWindow& w) {
    w.state.endGridViews();
    Grid& grid = *w.Grid1;
    grid.setCols(2);
    grid.setRows(20);
    grid.setGeometry(twipsRect(10, 980, 8150, 4820));
    grid.setColWidth(0, 500);
    grid.setFixedAlignment(0, 2);
    grid.setColWidth(1, 7300);
    grid.setFixedAlignment(1, 2);
    grid.setColAlignment(1, 0);
    grid.setTextMatrix(0, 0, QStringLiteral("Num"));
    grid.setTextMatrix(0, 1,
                       QStringLiteral("Testi - Ricerca ed inserimento numeri di telefono, "
                                      "indirizzi, vocabolari, frasi e CAP"));
}

} // namespace zorb
