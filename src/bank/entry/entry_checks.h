#pragma once

namespace zorb {

class MainWindow;

// The checks a save runs before it builds a record, in order; the first that fails shows its
// notice and the answer is false. On the way the causale box is turned to capitals.
bool entryFieldsPass(MainWindow& w);

} // namespace zorb
