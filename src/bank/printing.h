#pragma once

#include <QString>

namespace zorb {

class MainWindow;

// The "Stampa" switch: red while printing is on, green while it is off.
void togglePrinter(MainWindow& w);

// Asked before a read prints: sets the printer's font and asks. A No switches printing off.
// True when the read prints.
bool confirmPrinting(MainWindow& w);

// Sends a report line to the printer while printing is on; each line break in it begins
// a printed line.
void outputReportLine(MainWindow& w, const QString& line);

// Sends the printed pages to the printer. Pages saved as a PDF, for want of a printer, are
// named in a notice; a job that failed is reported.
void endReportJob(MainWindow& w);

// Prints a whole text, after asking, whether printing is on or not, in the printer's font.
void printText(MainWindow& w, const QString& text);

} // namespace zorb
