#include "text/notebook_lines.h"

#include "platform/blanks.h"
#include "platform/win1252.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorb {

namespace {

constexpr QByteArrayView lineEnd("\r\n");

bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

// The span of line number, if the file has one.
std::optional<LineSpan> lineNumbered(QByteArrayView file, qint64 number) {
    if (number < 1)
        return std::nullopt;
    LineReader reader(file);
    LineSpan line;
    // The spans are not stored, so each search walks from the first line; a number past the last
    // one runs out of lines.
    for (qint64 n = 1; reader.next(line); ++n)
        if (n == number)
            return line;
    return std::nullopt;
}

QByteArray spliced(QByteArrayView file, const LineSpan& line, QByteArrayView replacement) {
    QByteArray out;
    out.reserve(file.size() - (line.next - line.start) + replacement.size());
    out.append(file.first(line.start));
    out.append(replacement);
    out.append(file.sliced(line.next));
    return out;
}

} // namespace

qsizetype lineEndFrom(QByteArrayView bytes, qsizetype from) {
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype at = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a listing walks every line of files of a million of them.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const int ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (ends != 0)
            return at + std::countr_zero(unsigned(ends));
    }
#endif
    while (at < size && !endsLine(data[at]))
        ++at;
    return at;
}

qsizetype nextLineStart(QByteArrayView bytes, qsizetype end) {
    const qsizetype size = bytes.size();
    if (end >= size)
        return size;
    return bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? end + 2 : end + 1;
}

bool LineReader::next(LineSpan& line) {
    const qsizetype size = bytes_.size();
    if (at_ >= size)
        return false;
    const qsizetype end = lineEndFrom(bytes_, at_);
    line.start = at_;
    line.length = end - at_;
    line.next = nextLineStart(bytes_, end);
    at_ = line.next;
    return true;
}

qint64 lineCount(QByteArrayView bytes) {
    LineReader reader(bytes);
    LineSpan line;
    qint64 count = 0;
    while (reader.next(line))
        ++count;
    return count;
}

QByteArray storedLine(const QString& text) {
    QString line = text;
    // Each break character is swapped for one blank, so the only line end in the result is the one
    // added below.
    for (QChar& c : line)
        if (isLineBreak(c))
            c = QLatin1Char(' ');
    return toWindows1252(line) + lineEnd.toByteArray();
}

std::optional<QByteArray> withLineReplaced(QByteArrayView file, qint64 number,
                                           const QString& text) {
    const std::optional<LineSpan> line = lineNumbered(file, number);
    if (!line)
        return std::nullopt;
    return spliced(file, *line, storedLine(text));
}

std::optional<QByteArray> withLineRemoved(QByteArrayView file, qint64 number) {
    const std::optional<LineSpan> line = lineNumbered(file, number);
    if (!line)
        return std::nullopt;
    // A line before it ended by a lone CR, and an LF after it (an empty line's end), would
    // read as one CR LF and the empty line would be gone: that CR gets its own LF.
    const bool endsWouldJoin = line->start > 0 && file[line->start - 1] == '\r' &&
                               line->next < file.size() && file[line->next] == '\n';
    return spliced(file, *line, endsWouldJoin ? QByteArrayView("\n") : QByteArrayView());
}

QByteArray appendedLine(QByteArrayView fileEnd, const QString& text) {
    // An empty fileEnd stands for an empty or new file, which has no open line to close.
    const bool open = !fileEnd.isEmpty() && !endsLine(fileEnd.back());
    return open ? lineEnd.toByteArray() + storedLine(text) : storedLine(text);
}

} // namespace zorb
