#include "text/line_match.h"

#include "platform/win1252.h"
#include "text/notebook_lines.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A few bytes, looked for sixteen at a time where the machine can.
class ByteSet {
public:
    static constexpr std::size_t mostCompared = 4; // a letter's capital has two forms at most

    void add(int b) {
        if (has_[b])
            return;
        has_[b] = true;
        if (count_ < mostCompared)
            list_[count_] = char(b);
        ++count_;
#if defined(__SSE2__)
        // The places past the set's bytes repeat its first, so that every one is compared.
        if (count_ <= mostCompared)
            for (std::size_t i = 0; i < mostCompared; ++i)
                splat_[i] = _mm_set1_epi8(list_[i < count_ ? i : 0]);
#endif
    }
    bool has(char b) const {
        return has_[static_cast<unsigned char>(b)];
    }
    bool comparable() const {
        return count_ > 0 && count_ <= mostCompared;
    }

#if defined(__SSE2__)
    // Each byte of block that is in the set, as all ones.
    __m128i in(__m128i block) const {
        const __m128i one =
            _mm_or_si128(_mm_cmpeq_epi8(block, splat_[0]), _mm_cmpeq_epi8(block, splat_[1]));
        const __m128i two =
            _mm_or_si128(_mm_cmpeq_epi8(block, splat_[2]), _mm_cmpeq_epi8(block, splat_[3]));
        return _mm_or_si128(one, two);
    }
#endif

private:
    std::array<bool, 256> has_{};
    std::array<char, mostCompared> list_{};
    std::size_t count_ = 0;
#if defined(__SSE2__)
    __m128i splat_[mostCompared]{}; // std::array would drop the vector type's attributes
#endif
};

// The places where a line may hold the upper-cased text: its first byte's forms with its last
// byte's forms where the text would end, and every byte with no one-byte capital (ß, µ), whose
// line is upper-cased as a string and may match in ways the bytes do not show (ß as SS).
class Candidates {
public:
    explicit Candidates(QByteArrayView needle) : span_(needle.size() - 1) {
        const UpperBytes& table = upperBytes();
        for (int b = 0; b < 256; ++b) {
            if (!table.single[b])
                odd_.add(b);
            else if (table.upper[b] == needle.front())
                first_.add(b);
            if (table.single[b] && table.upper[b] == needle.back())
                last_.add(b);
        }
    }

    qsizetype span() const { return span_; } // from the text's first byte to its last
    bool comparable() const {
        return first_.comparable() && last_.comparable() && odd_.comparable();
    }
    bool at(QByteArrayView bytes, qsizetype i) const {
        return odd_.has(bytes[i]) ||
               (first_.has(bytes[i]) && i + span_ < bytes.size() && last_.has(bytes[i + span_]));
    }
#if defined(__SSE2__)
    // The places among the sixteen bytes from data, a bit each; span() more must be there.
    unsigned in(const char* data) const {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + span_));
        const __m128i both = _mm_and_si128(first_.in(starts), last_.in(ends));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(both, odd_.in(starts))));
    }
#endif

private:
    qsizetype span_;
    ByteSet first_, last_, odd_;
};

// The set bits of a sixteen-bit mask, with no instruction the oldest 64-bit machines lack.
unsigned bitCount(unsigned x) {
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return (x + (x >> 8)) & 0x1Fu;
}

// One pass over the bytes that counts the lines and stops at each place a match may start:
// its line is checked as a line alone is, and the pass goes on from the next line.
class LineSearch {
public:
    LineSearch(QByteArrayView bytes, const LineMatch& match, QByteArrayView needle,
               const std::function<void(const FoundLine&)>& found)
        : bytes_(bytes), match_(match), candidates_(needle), found_(found) {}

    void run() {
        const qsizetype size = bytes_.size();
#if defined(__SSE2__)
        if (candidates_.comparable())
            runBlocks();
#endif
        while (at_ < size) {
            const char c = bytes_[at_];
            if (c == '\r' || c == '\n') {
                // An LF right after a CR ends no line of its own.
                if (c == '\r' || at_ == 0 || bytes_[at_ - 1] != '\r')
                    ++number_;
                lineStart_ = ++at_;
            } else if (candidates_.at(bytes_, at_)) {
                take(at_);
            } else {
                ++at_;
            }
        }
    }

private:
#if defined(__SSE2__)
    // Sixteen bytes at a time while the text's last byte still fits after them.
    void runBlocks() {
        const char* data = bytes_.data();
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        while (at_ + candidates_.span() + 16 <= bytes_.size()) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at_));
            const auto crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
            const auto lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
            const unsigned places = candidates_.in(data + at_);
            // The line ends before the first place, or all of them.
            const unsigned before = places != 0 ? (1u << std::countr_zero(places)) - 1 : 0xFFFFu;
            const unsigned crBefore = at_ > 0 && data[at_ - 1] == '\r';
            const unsigned afterCr = ((crs << 1) | crBefore) & 0xFFFFu;
            number_ += bitCount(crs & before) + bitCount(lfs & ~afterCr & before);
            if (const unsigned ends = (crs | lfs) & before; ends != 0)
                lineStart_ = at_ + std::bit_width(ends);
            if (places == 0)
                at_ += 16;
            else
                take(at_ + std::countr_zero(places));
        }
    }
#endif

    // Checks the line holding the place and goes on from the next line.
    void take(qsizetype place) {
        const qsizetype end = lineEndFrom(bytes_, place);
        const qsizetype length = end - lineStart_;
        if (match_.matches(bytes_.sliced(lineStart_, length)))
            found_({lineStart_, length, number_});
        at_ = lineStart_ = nextLineStart(bytes_, end);
        ++number_;
    }

    QByteArrayView bytes_;
    const LineMatch& match_;
    const Candidates candidates_;
    const std::function<void(const FoundLine&)>& found_;
    qsizetype at_ = 0;        // where the pass goes on
    qsizetype lineStart_ = 0; // the start of the line holding at_
    qint64 number_ = 1;       // and its number
};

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

void forEachMatchingLine(QByteArrayView bytes, const QString& text,
                         const std::function<void(const FoundLine&)>& found) {
    const qsizetype size = bytes.size();
    const LineMatch match(text);
    if (match.upper_.isEmpty()) {
        qint64 number = 1;
        for (qsizetype at = 0; at < size; ++number) {
            const qsizetype end = lineEndFrom(bytes, at);
            if (end > at)
                found({at, end - at, number});
            at = nextLineStart(bytes, end);
        }
        return;
    }
    const QByteArray& needle = match.upperBytes_;
    if (!match.byBytes_ || needle.isEmpty()) {
        // A text with no byte form: every line is upper-cased as a string.
        LineReader reader(bytes);
        LineSpan line;
        for (qint64 number = 1; reader.next(line); ++number)
            if (match.matches(bytes.sliced(line.start, line.length)))
                found({line.start, line.length, number});
        return;
    }
    if (needle.contains('\r') || needle.contains('\n'))
        return; // no line holds a line end

    LineSearch(bytes, match, needle, found).run();
}

} // namespace zorb
