#pragma once

#include <QString>

namespace zorb {

class MainWindow;

// Sends a report line to the printer while printing is on.
void outputReportLine(MainWindow& w, const QString& line);

// Sends the printed pages of a read to the printer.
void endReportJob(MainWindow& w);

} // namespace zorb
