#include "platform/text_encoding.h"

#include "platform/win1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace zorb {

namespace {

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
constexpr char16_t byteOrderMarkCharacter = 0xFEFF;

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// Qt's decoder refuses overlong forms, surrogates and code points past U+10FFFF. It keeps a
// byte order mark as a character: the caller has taken off the one that is the file's.
std::optional<QString> fromStrictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray utf8Of(const QString& text, bool withMark) {
    // A text that begins with the mark's character needs a mark of the file before it, or
    // the reader would take that character for the file's mark.
    if (withMark || text.startsWith(QChar(byteOrderMarkCharacter)))
        return byteOrderMark.toByteArray() + text.toUtf8();
    return text.toUtf8();
}

} // namespace

DecodedText decodeUtf8OrWindows1252(QByteArrayView bytes) {
    const bool marked = bytes.startsWith(byteOrderMark);
    if (std::optional<QString> text =
            fromStrictUtf8(marked ? bytes.sliced(byteOrderMark.size()) : bytes))
        return {*std::move(text), marked ? TextEncoding::Utf8WithBom : TextEncoding::Utf8};
    return {fromWindows1252(bytes), TextEncoding::Windows1252};
}

bool canEncode(QStringView text, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252)
        return fitsWindows1252(text);
    return text.isValidUtf16();
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return utf8Of(text, false);
    case TextEncoding::Utf8WithBom:
        return utf8Of(text, true);
    case TextEncoding::Windows1252:
        break;
    }
    QByteArray bytes = toWindows1252(text);
    if (!isAscii(bytes) && fromStrictUtf8(bytes))
        return utf8Of(text, false);
    return bytes;
}

} // namespace zorb
