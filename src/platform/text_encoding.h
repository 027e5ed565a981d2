#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zorb {

// The two encodings a text file of the user's may be in: UTF-8, as the system and today's
// editors write, with or without a byte order mark in front, or Windows-1252, as every
// earlier file of the program was written.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

struct DecodedText {
    QString text; // without the byte order mark
    TextEncoding encoding;
    bool operator==(const DecodedText&) const = default;
};

// Bytes that are valid UTF-8 (plain ASCII included) are read as UTF-8; any others as
// Windows-1252, which reads every byte. Either way the bytes come back from the text with
// encodeText.
DecodedText decodeUtf8OrWindows1252(QByteArrayView bytes);

// Whether every character of the text has a form in the encoding.
bool canEncode(QStringView text, TextEncoding encoding);

// The text's bytes, which decodeUtf8OrWindows1252 reads back as the same text whenever
// canEncode holds. Where the encoding's own bytes would read back as another text, UTF-8
// bytes that do not are given instead: Windows-1252 bytes that are valid UTF-8 beyond ASCII
// ("Ã¨"), and a text that itself begins with a byte order mark. A character without a form
// (Windows-1252), or a lone surrogate (UTF-8), becomes '?'.
QByteArray encodeText(const QString& text, TextEncoding encoding);

} // namespace zorb
