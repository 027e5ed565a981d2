#include "text/line_match.h"

#include "platform/win1252.h"

#include <array>

namespace zorb {

namespace {

// Each byte's capital, where it is one byte too. ß (whose capital is SS) and µ (whose capital
// is Greek) have none: a line holding them is upper-cased as a string.
struct UpperBytes {
    std::array<char, 256> upper{};
    std::array<bool, 256> single{};

    UpperBytes() {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString capital = fromWindows1252(QByteArrayView(&byte, 1)).toUpper();
            const QByteArray encoded = toWindows1252(capital);
            single[b] = capital.size() == 1 && fromWindows1252(encoded) == capital;
            upper[b] = single[b] ? encoded[0] : byte;
        }
    }
};

const UpperBytes& upperBytes() {
    static const UpperBytes table;
    return table;
}

} // namespace

LineMatch::LineMatch(const QString& text) : upper_(text.toUpper()) {
    upperBytes_ = toWindows1252(upper_);
    byBytes_ = fromWindows1252(upperBytes_) == upper_;
}

bool LineMatch::matches(QByteArrayView line) const {
    if (upper_.isEmpty())
        return !line.isEmpty();
    if (byBytes_) {
        const UpperBytes& table = upperBytes();
        lineUpper_.resize(line.size());
        char* out = lineUpper_.data();
        bool single = true;
        for (const char byte : line) {
            const auto b = static_cast<unsigned char>(byte);
            single = single && table.single[b];
            *out++ = table.upper[b];
        }
        if (single)
            return QByteArrayView(lineUpper_).contains(upperBytes_);
    }
    return fromWindows1252(line).toUpper().contains(upper_);
}

} // namespace zorb
