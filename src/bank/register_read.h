#pragma once

namespace zorb {

class MainWindow;

// Gives the grid the bank layout: six columns with their widths, alignments and headings.
void setUpBankGrid(MainWindow& w);

// The click of "Leggi": reads the current file of the mode into the grid.
void readCommand(MainWindow& w);

} // namespace zorb
