/*
 * Holds the printer switch and the way from a report line to paper. A read first asks
 * confirmPrinting, then passes its lines to outputReportLine, which drops them while
 * state.printerActive is 0, and ends with endReportJob, which closes the job and tells the user of
 * a failure or a PDF. printText is a separate way that asks its own question and ignores the
 * switch.
 */
#include "bank/printing.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/report_lines.h"
#include "platform/click_label.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace zorb {

namespace {

void printLines(MainWindow& w, const QString& text) {
    for (const QString& line : printedLines(text))
        w.printer.printLine(line);
}

QString questionWithFont(MainWindow& w, const char* question) {
    return QLatin1String(question) + w.state.crLf +
           printerFontLine(w.printer.fontName(), w.printer.fontSize());
}

} // namespace

void togglePrinter(MainWindow& w) {
    SharedState& s = w.state;
    if (s.printerActive == 0) {
        s.printerActive = 1;
        setBackColour(w.Label2, colourOf(s.errorColour));
        showMessage(w, QStringLiteral("ATTENZIONE Stampante Attiva !"));
    } else {
        s.printerActive = 0;
        setBackColour(w.Label2, colourOf(s.noticeColour));
        showNotice(w, QStringLiteral("Stampante disattivata !"));
    }
}

bool confirmPrinting(MainWindow& w) {
    // The font is set before asking because the question reads its name and size back from the
    // printer. A fixed-pitch font is needed: the report columns are lined up with blanks.
    w.printer.setFont(QStringLiteral("courier new"), 12);
    if (w.dialogs.askYesNo(
            w.state.appTitle,
            questionWithFont(w, "La stampante e' attiva, Sei Sicuro di voler Stampare i dati ?"),
            DialogIcon::None))
        return true;
    // This flips the switch rather than clearing it, so confirmPrinting must be called only while
    // printing is on; called while it is off, a No would turn it on.
    togglePrinter(w);
    return false;
}

void outputReportLine(MainWindow& w, const QString& line) {
    if (w.state.printerActive == 1)
        printLines(w, line);
}

void endReportJob(MainWindow& w) {
    const PrintOutcome outcome = w.printer.endJob();
    switch (outcome.kind) {
    case PrintOutcome::Kind::Nothing:
    case PrintOutcome::Kind::Printed:
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        showNotice(w, QStringLiteral("Nessuna stampante: stampa salvata nel file ") + outcome.file +
                          QStringLiteral(" !"));
        break;
    case PrintOutcome::Kind::Failed:
        showFailure(w, outcome.file.isEmpty()
                           ? QStringLiteral("Errore: la stampa non e' riuscita !")
                           : QStringLiteral("Errore: la stampa nel file ") + outcome.file +
                                 QStringLiteral(" non e' riuscita !"));
        break;
    }
}

void printText(MainWindow& w, const QString& text) {
    if (!w.dialogs.askYesNo(w.state.appTitle,
                            questionWithFont(w, "Sei Sicuro di voler Stampare il testo ?"),
                            DialogIcon::None))
        return;
    // Goes straight to printLines, since outputReportLine would print nothing with the switch off.
    printLines(w, text);
    endReportJob(w);
}

} // namespace zorb
