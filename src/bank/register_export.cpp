#include "bank/register_export.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/export_lines.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/safe_replace.h"
#include "platform/win1252.h"

namespace zorb {

void exportRegister(MainWindow& w) {
    const Grid& grid = *w.Grid1;
    const QString text =
        exportText(grid.rows(), [&grid](int r, int c) { return grid.textMatrix(r, c); });
    if (text.isEmpty())
        return;
    writeSpreadsheetFile(w, text);
    w.clock.letEventsRun();
}

void writeSpreadsheetFile(MainWindow& w, const QString& text) {
    const WriteOutcome written = replaceWholeFile(w.clock, QStringLiteral("zorbx.xls"),
                                                  toWindows1252(text + QLatin1String("\r\n")));
    if (!written.failure.isEmpty())
        showFailure(w, written.failure);
}

} // namespace zorb
