/*
 * Turns Windows-1252 bytes into text and back, with highBlock as the single source for the 32
 * values that differ from Latin-1. Decoding looks each byte up in a table built at compile time;
 * encoding copies the ranges that equal Latin-1 and searches highBlock for the rest. The measuring
 * and cutting functions count just as the encoder writes, one byte for a character and one for a
 * whole surrogate pair, so their results agree with the length of toWindows1252.
 */
#include "platform/win1252.h"

#include <algorithm>
#include <array>

namespace zorb {

namespace {

// 0x80-0x9F; the undefined bytes stand for themselves.
constexpr std::array<char16_t, 32> highBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte first stands for itself, then 0x80-0x9F is overwritten: 0xE8 stays U+00E8, while 0x80
// becomes U+20AC.
constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<char16_t>(i);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = highBlock[i];
    return table;
}

constexpr std::array<char16_t, 256> decodeTable = makeDecodeTable();

constexpr char unmappable = '?';

// Only the few characters outside plain Latin-1 reach this, so a scan of the 32 characters of
// 0x80-0x9F is cheap enough and keeps one table for both directions.
char encodeHighBlock(char16_t c) {
    for (int i = 0; i < 32; ++i) {
        if (highBlock[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return unmappable;
}

bool isPair(QStringView text, qsizetype i) {
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

bool hasWindows1252Form(char16_t c) {
    // The '?' from encodeHighBlock works as a sign of failure here. A real '?' is below 0x80 and
    // is accepted by the first test, so the two are not confused.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || encodeHighBlock(c) != unmappable;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = decodeTable[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray toWindows1252(const QString& text) {
    // One byte for each UTF-16 unit is the most that can be needed; pairs take fewer, hence the
    // truncate at the end.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = in + text.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *out++ = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
            ++in; // the pair is one character, so one '?'
            *out++ = unmappable;
        } else {
            *out++ = encodeHighBlock(c);
        }
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool fitsWindows1252(QStringView text) {
    // A surrogate, paired or alone, is in none of the accepted ranges, so a text holding one does
    // not fit.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return hasWindows1252Form(c.unicode()); });
}

qsizetype windows1252Length(QStringView text) {
    qsizetype length = 0;
    // A lone surrogate counts as one, as the encoder writes one '?' for it. A letter, a pair and a
    // letter are four units but give 3.
    for (qsizetype i = 0; i < text.size(); i += isPair(text, i) ? 2 : 1)
        ++length;
    return length;
}

QString windows1252Left(const QString& text, qsizetype bytes) {
    // i counts UTF-16 units and taken counts bytes, so i can run ahead. A limit of zero or less
    // gives an empty text.
    qsizetype i = 0;
    for (qsizetype taken = 0; i < text.size() && taken < bytes; ++taken)
        i += isPair(text, i) ? 2 : 1;
    return text.first(i);
}

QString toUpperWindows1252(const QString& text) {
    QString upper = text;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        if (isPair(upper, i)) {
            ++i; // nothing outside the BMP has a Windows-1252 form
            continue;
        }
        // This maps one unit to one unit, so the text keeps its length. ÿ becomes Ÿ (U+0178),
        // which highBlock holds at 0x9F.
        const char16_t capital = upper[i].toUpper().unicode();
        if (hasWindows1252Form(capital))
            upper[i] = QChar(capital);
    }
    return upper;
}

} // namespace zorb
