#pragma once

class QApplication;

namespace zorb {

// The look and language shared by the program and its tests: the "Windows" style, the
// original font names mapped to metric-compatible ones, and Qt's own Italian texts for the
// standard buttons of message boxes.
void prepareApplication(QApplication& app);

} // namespace zorb
