#include "config/configuration.h"

namespace zorb {

void loadConfiguration(MainWindow&) {}

} // namespace zorb
