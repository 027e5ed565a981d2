#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zorb {

// Every file the program reads or writes is Windows-1252; these two functions are the only
// place where its bytes become text and back. The five bytes Windows-1252 leaves undefined
// decode to the C1 control of the same value, so any byte string survives a round trip.
QString fromWindows1252(QByteArrayView bytes);

// A character with no Windows-1252 form becomes '?'; a character outside the BMP becomes a
// single '?'.
QByteArray toWindows1252(const QString& text);

} // namespace zorb
