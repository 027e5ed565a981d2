// A notebook of any bytes: listed whole and filtered (line by line and in one pass, alike), one
// line replaced or deleted, a line appended. A change touches its own line only: every other line
// keeps its bytes.

#include "fuzz_input.h"

#include "platform/win1252.h"
#include "text/line_match.h"
#include "text/notebook_lines.h"

#include <utility>
#include <vector>

using namespace zorb;

namespace {

// The lines of a file with their ends; together they are the file, byte for byte.
std::vector<QByteArrayView> linesOf(QByteArrayView file) {
    std::vector<QByteArrayView> lines;
    LineReader reader(file);
    LineSpan span;
    qsizetype at = 0;
    while (reader.next(span)) {
        FUZZ_CHECK(span.start == at && span.next > at && span.start + span.length <= span.next);
        FUZZ_CHECK(span.next - (span.start + span.length) <= 2);
        lines.push_back(file.sliced(span.start, span.next - span.start));
        at = span.next;
    }
    FUZZ_CHECK(at == file.size());
    return lines;
}

// The text of a line without its end.
QByteArrayView textOf(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    return line;
}

// Lines 1..n-1 of before and the lines after n keep their text, in order, around what the
// change put in place of line n.
void checkOthersKept(const std::vector<QByteArrayView>& before, qint64 n,
                     const std::vector<QByteArrayView>& after, int inserted) {
    FUZZ_CHECK(after.size() == before.size() - 1 + inserted);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (qint64(i) == n - 1)
            continue;
        const std::size_t j = qint64(i) < n - 1 ? i : i - 1 + inserted;
        FUZZ_CHECK(textOf(after[j]) == textOf(before[i]));
        // A line keeps its end too, unless it is the last and was left open, or a lone CR
        // just before a removed line that is made a CR LF so as not to join the next end.
        const bool madeCrLf = inserted == 0 && qint64(i) == n - 2 && before[i].endsWith('\r') &&
                              after[j].size() == before[i].size() + 1 && after[j].endsWith("\r\n");
        if (i + 1 < before.size() && !madeCrLf)
            FUZZ_CHECK(after[j] == before[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    const qint64 number = in.byte() % 40;
    const QString text = QString::fromUtf8(in.sized(40));
    const QByteArrayView file = in.rest();
    const std::vector<QByteArrayView> lines = linesOf(file);

    // The listing: a filter finds a subset of the lines, and the empty one every line with text.
    const LineMatch all{QString()};
    const LineMatch some(text);
    for (QByteArrayView line : lines) {
        const QByteArrayView t = textOf(line);
        FUZZ_CHECK(all.matches(t) == !t.isEmpty());
        if (some.matches(t))
            FUZZ_CHECK(!t.isEmpty() || text.isEmpty());
        fromWindows1252(t);
    }
    // The search over the whole bytes finds the lines the match takes one by one, numbered so.
    for (const QString& t : {QString(), text}) {
        const LineMatch match(t);
        std::vector<std::pair<qint64, QByteArrayView>> oneByOne;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (match.matches(textOf(lines[i])))
                oneByOne.emplace_back(qint64(i) + 1, textOf(lines[i]));
        std::vector<std::pair<qint64, QByteArrayView>> atOnce;
        forEachMatchingLine(file, t, [&](const FoundLine& line) {
            atOnce.emplace_back(line.number, file.sliced(line.start, line.length));
        });
        FUZZ_CHECK(atOnce == oneByOne);
    }

    const QByteArray stored = storedLine(text);
    FUZZ_CHECK(stored.endsWith("\r\n") && linesOf(stored).size() == 1);
    const bool exists = number >= 1 && number <= qint64(lines.size());
    const std::optional<QByteArray> replaced = withLineReplaced(file, number, text);
    FUZZ_CHECK(replaced.has_value() == exists);
    if (replaced) {
        const std::vector<QByteArrayView> after = linesOf(*replaced);
        checkOthersKept(lines, number, after, 1);
        FUZZ_CHECK(after[number - 1] == QByteArrayView(stored));
    }
    const std::optional<QByteArray> removed = withLineRemoved(file, number);
    FUZZ_CHECK(removed.has_value() == exists);
    if (removed)
        checkOthersKept(lines, number, linesOf(*removed), 0);

    // An append adds one line after the last, which keeps its text.
    const QByteArray appended = file.toByteArray() + appendedLine(file, text);
    const std::vector<QByteArrayView> grown = linesOf(appended);
    FUZZ_CHECK(grown.size() == lines.size() + 1);
    FUZZ_CHECK(grown.back() == QByteArrayView(stored));
    for (std::size_t i = 0; i < lines.size(); ++i)
        FUZZ_CHECK(textOf(grown[i]) == textOf(lines[i]));
    return 0;
}
