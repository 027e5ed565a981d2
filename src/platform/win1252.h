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

// Whether every character of the text has a Windows-1252 form, so that toWindows1252 turns
// none of them into '?'.
bool fitsWindows1252(QStringView text);

// How many bytes the text takes in Windows-1252: one per character, a surrogate pair being
// one character.
qsizetype windows1252Length(QStringView text);

// The longest start of the text that takes at most `bytes` bytes in Windows-1252; a surrogate
// pair is never split.
QString windows1252Left(const QString& text, qsizetype bytes);

// Capitals for what is stored: a character becomes its capital only when that capital has a
// Windows-1252 form, so that nothing turns into '?' on the way (µ has no such capital and ß
// none at all; both stay).
QString toUpperWindows1252(const QString& text);

} // namespace zorb
