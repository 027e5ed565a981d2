#include "bank/movement_search.h"

namespace zorb {

// Lists nothing yet: the search arrives with saving and deleting movements.
void searchCommand(MainWindow&) {}

} // namespace zorb
