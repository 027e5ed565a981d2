#include "bank/report_output.h"

namespace zorb {

// There is no printer yet: reads compose their lines and nothing is printed.
void outputReportLine(MainWindow&, const QString&) {}

void endReportJob(MainWindow&) {}

} // namespace zorb
