#pragma once

#include "import/statement.h"

#include <QByteArrayView>

namespace zorb {

// The longest the parser may take over a file before it is stopped.
inline constexpr int ofxTimeLimitMs = 20'000;

// The statement of an OFX file's bytes, read by LibOFX. The parser runs in a process of its
// own on a private copy of the bytes, so that a file it cannot finish or that makes it crash
// costs the window nothing: past the time limit it is stopped and the failure says so. A file
// with a markup declaration is refused before the parser sees it. LibOFX is loaded at the first
// call, before any fork; when it cannot be, the reading names it as missing.
StatementReading ofxStatementOfBytes(QByteArrayView bytes, int timeLimitMs = ofxTimeLimitMs);

} // namespace zorb
