#include "bank/entry/currency_switch.h"

namespace zorb {

void switchCurrency(MainWindow&) {}

} // namespace zorb
