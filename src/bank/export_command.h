#pragma once

namespace zorb {

class MainWindow;

// "Esporta…" in the grid's menu: what the last read listed, as a journal or a CSV.
void exportCommand(MainWindow& w);

void connectExportCommand(MainWindow& w);

} // namespace zorb
