#include "text/text_listing.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/printing.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"
#include "platform/win1252.h"
#include "text/line_match.h"
#include "text/notebook_rows.h"
#include "text/notebook_texts.h"
#include "text/text_file.h"
#include "text/text_layout.h"

#include <memory>

namespace zorb {

namespace {

constexpr qsizetype bigFile = 100000; // bytes: a whole listing this long asks the user to wait

enum class Listing { Found, NotFound, Failed, Ended };

// Lists the lines of the notebook that match the text into the grid. While printing, the
// lines found, each with CR LF, go to found: the printer is the only one to read them.
Listing listLines(MainWindow& w, const QString& text, QString& found) {
    SharedState& s = w.state;
    Grid& grid = *w.Grid1;
    QByteArray bytes;
    switch (readNotebook(w, bytes)) {
    case NotebookRead::Read:
        break;
    case NotebookRead::Missing:
        return Listing::NotFound;
    case NotebookRead::LogMissing:
        return Listing::Ended;
    case NotebookRead::Failed:
        return Listing::Failed;
    }

    grid.restartBody();
    applyTextLayout(w);
    grid.setRow(1);
    grid.setCol(1);
    grid.setTextMatrix(1, 1, listingTitle(s.textFileName, text));
    if (text.isEmpty() && bytes.size() > bigFile) {
        s.messageText = QStringLiteral("ATTENDI lettura file !");
        showStatus(w);
        w.clock.letEventsRun();
    }
    s.searchText = text;

    const bool printing = s.printerActive == 1;
    const auto rows = std::make_shared<NotebookRows>(bytes);
    forEachMatchingLine(bytes, text, [&](const FoundLine& line) {
        rows->add(line.start, line.number);
        if (printing)
            found +=
                fromWindows1252(QByteArrayView(bytes).sliced(line.start, line.length)) + s.crLf;
    });
    // One row for each line found from row 2, and four empty ones below the last: the grid's
    // twenty rows hold fourteen lines.
    GridModel& cells = grid.cells();
    cells.appendEmptyRows(rows->rowCount() - 14);
    cells.showComputedRows(2, rows);
    // The view hears of the rows now, as one change from those it had.
    grid.setTopRow(1);
    return rows->rowCount() > 0 ? Listing::Found : Listing::NotFound;
}

// Lists the lines that hold the text and says what came of it; false when the listing ended
// in a box of its own.
bool listAndReport(MainWindow& w, const QString& text) {
    QString found;
    switch (listLines(w, text, found)) {
    case Listing::Ended:
        return false;
    case Listing::Found:
        if (!found.isEmpty())
            outputReportLine(w, foundReport(text, found));
        break;
    case Listing::NotFound:
        outputReportLine(w, notFoundText(text));
        showNotice(w, notFoundText(text));
        break;
    case Listing::Failed:
        break;
    }
    return true;
}

} // namespace

void listTextFile(MainWindow& w) {
    SharedState& s = w.state;
    const QString text = w.Text4->text();
    if (text.size() != 1) {
        if (s.lastKeyCode == escapeKeyCode)
            w.Text4->clear();
        if (s.lastKeyCode == enterKeyCode && !listAndReport(w, text))
            return;
    }
    hideMessage(w);
    fitGrid(w);
}

void listNotebookAgain(MainWindow& w) {
    if (!listAndReport(w, w.state.searchText))
        return;
    hideMessage(w);
    fitGrid(w);
}

} // namespace zorb
