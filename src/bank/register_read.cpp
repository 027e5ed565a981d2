#include "bank/register_read.h"

namespace zorb {

void setUpBankGrid(MainWindow&) {}

void readCommand(MainWindow&) {}

} // namespace zorb
