#include "app/mode_switch.h"

namespace zorb {

void switchMode(MainWindow&) {}

} // namespace zorb
