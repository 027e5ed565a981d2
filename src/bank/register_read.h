#pragma once

namespace zorb {

class MainWindow;

// Gives the grid the bank layout: six columns with their widths, alignments and headings,
// 20 rows, and its place in the window.
void setUpBankGrid(MainWindow& w);

// Reads the bank file named in state.bankFileName into the grid, with the running balance,
// month separators and totals as the toggles say; the search when state.searchText is set.
void readRegister(MainWindow& w);

// The click of "Leggi": reads the current file of the mode into the grid.
void readCommand(MainWindow& w);

// Opens the bank file just chosen into state.bankFileName, offering to create it when it is
// missing or empty.
void openBankFile(MainWindow& w);

} // namespace zorb
