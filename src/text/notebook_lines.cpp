/*
 * Finds and changes lines directly in a notebook's bytes. LineReader cuts the bytes into spans,
 * lineNumbered walks them up to the wanted number, and spliced rebuilds the file around that span.
 * A span reaches to the start of the following line, so a replaced line loses its old end and gets
 * CR LF from storedLine. The other lines are copied without being decoded, which keeps their bytes
 * and their own kinds of line end.
 */
#include "text/notebook_lines.h"

#include "platform/blanks.h"
#include "platform/win1252.h"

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

bool LineReader::next(LineSpan& line) {
    const qsizetype size = bytes_.size();
    if (at_ >= size)
        return false;
    const char* data = bytes_.data();
    qsizetype end = at_;
    while (end < size && !endsLine(data[end]))
        ++end;
    line.start = at_;
    line.length = end - at_;
    // CR LF must count as one end, or each such line would be followed by an empty one. In
    // "a\r\n\nb" the first line has length 1 and next 3, and the second is empty with next 4.
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        line.next = end + 2;
    else
        line.next = end < size ? end + 1 : end;
    // next lies at least one byte past the old position, even for an empty line, so the walk comes
    // to an end.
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
