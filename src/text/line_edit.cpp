#include "text/line_edit.h"

namespace zorb {

// Edits nothing yet: the notebooks' line editing arrives with text mode.
void editTextLine(MainWindow&, bool) {}

} // namespace zorb
