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

    void add(unsigned char b) {
        if (has_[b])
            return;
        has_[b] = true;
        list_[std::min(count_, mostCompared)] = char(b);
        ++count_;
    }
    bool has(char b) const { return has_[static_cast<unsigned char>(b)]; }
    bool comparable() const { return count_ <= mostCompared; }

#if defined(__SSE2__)
    // Each byte of block that is in the set, as all ones.
    __m128i in(__m128i block) const {
        __m128i found = _mm_setzero_si128();
        for (std::size_t i = 0; i < count_; ++i)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(list_[i])));
        return found;
    }
#endif

private:
    std::array<bool, 256> has_{};
    std::array<char, mostCompared + 1> list_{};
    std::size_t count_ = 0;
};

// The places where a line may hold the upper-cased text: its first byte's forms with its last
// byte's forms where the text would end, and every byte with no one-byte capital (ß, µ), whose
// line is upper-cased as a string and may match in ways the bytes do not show (ß as SS).
class Candidates {
public:
    Candidates(QByteArrayView bytes, QByteArrayView needle)
        : bytes_(bytes), span_(needle.size() - 1) {
        const UpperBytes& table = upperBytes();
        for (int b = 0; b < 256; ++b) {
            if (!table.single[b])
                odd_.add(b);
            else if (table.upper[b] == needle.front())
                first_.add(b);
            if (table.single[b] && table.upper[b] == needle.back())
                last_.add(b);
        }
        compared_ = first_.comparable() && last_.comparable() && odd_.comparable();
    }

    // The first place at or after from; the size when there is none.
    qsizetype next(qsizetype from) const {
        const char* data = bytes_.data();
        const qsizetype size = bytes_.size();
        qsizetype i = from;
#if defined(__SSE2__)
        if (compared_)
            for (; i + span_ + 16 <= size; i += 16) {
                const auto* at = reinterpret_cast<const __m128i*>(data + i);
                const auto* end = reinterpret_cast<const __m128i*>(data + i + span_);
                const __m128i starts = _mm_loadu_si128(at);
                const __m128i both =
                    _mm_and_si128(first_.in(starts), last_.in(_mm_loadu_si128(end)));
                const int places = _mm_movemask_epi8(_mm_or_si128(both, odd_.in(starts)));
                if (places != 0)
                    return i + std::countr_zero(unsigned(places));
            }
#endif
        for (; i < size; ++i)
            if (odd_.has(data[i]) ||
                (first_.has(data[i]) && i + span_ < size && last_.has(data[i + span_])))
                return i;
        return size;
    }

private:
    QByteArrayView bytes_;
    qsizetype span_; // from the text's first byte to its last
    ByteSet first_, last_, odd_;
    bool compared_ = false;
};

// The line ends in bytes [from, to), where from starts a line, and where the last line there
// starts: a CR LF is one end, a lone CR or LF another.
struct LineEnds {
    qint64 count = 0;
    qsizetype lastStart = 0;
};

LineEnds lineEndsBetween(QByteArrayView bytes, qsizetype from, qsizetype to) {
    const char* data = bytes.data();
    LineEnds ends{0, from};
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    unsigned crBefore = from > 0 && data[from - 1] == '\r';
    for (; i + 16 <= to; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const auto crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
        const auto lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        // An LF right after a CR ends no line of its own.
        const unsigned afterCr = ((crs << 1) | crBefore) & 0xFFFF;
        ends.count += std::popcount(crs) + std::popcount(lfs & ~afterCr);
        if (const unsigned any = crs | lfs; any != 0)
            ends.lastStart = i + std::bit_width(any);
        crBefore = crs >> 15;
    }
#endif
    for (; i < to; ++i) {
        if (data[i] == '\r' || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')))
            ++ends.count;
        if (data[i] == '\r' || data[i] == '\n')
            ends.lastStart = i + 1;
    }
    return ends;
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

    // Each place is checked on its whole line as a line alone is, and the search goes on
    // from the next line; the lines in between are only counted.
    const Candidates candidates(bytes, needle);
    qsizetype counted = 0; // the start of line number, up to which the ends are counted
    qint64 number = 1;
    while (counted < size) {
        const qsizetype place = candidates.next(counted);
        if (place >= size)
            break;
        const LineEnds ends = lineEndsBetween(bytes, counted, place);
        number += ends.count;
        const qsizetype start = ends.lastStart;
        const qsizetype end = lineEndFrom(bytes, place);
        if (match.matches(bytes.sliced(start, end - start)))
            found({start, end - start, number});
        counted = nextLineStart(bytes, end);
        ++number;
    }
}

} // namespace zorb
