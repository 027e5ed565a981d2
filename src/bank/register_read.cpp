#include "bank/register_read.h"

namespace zorb {

void setUpBankGrid(MainWindow&) {}

void readRegister(MainWindow&) {}

void readCommand(MainWindow&) {}

void openBankFile(MainWindow&) {}

} // namespace zorb
