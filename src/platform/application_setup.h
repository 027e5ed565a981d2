#pragma once

class QApplication;

namespace zorb {

// The look and language shared by the program and its tests: the "Windows" style, the
// original font names mapped to metric-compatible ones, and Qt's own Italian texts for the
// standard buttons of message boxes; and the memory the reads of files whole keep.
void prepareApplication(QApplication& app);

} // namespace zorb
