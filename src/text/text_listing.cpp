#include "text/text_listing.h"

namespace zorb {

void listTextFile(MainWindow&) {}

} // namespace zorb
