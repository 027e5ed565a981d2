#include "bank/bank_changes.h"
#include "history/line_delta.h"
#include "support/bank_files.h"

#include <gtest/gtest.h>

#include <random>

namespace zorb::test {
namespace {

QByteArray printable(QByteArrayView bytes) {
    return bytes.toByteArray().toPercentEncoding(" ");
}

void expectRoundTrip(const QByteArray& from, const QByteArray& to) {
    const QByteArray delta = deltaOf(from, to);
    EXPECT_EQ(appliedDelta(from, delta), to)
        << printable(from).constData() << " -> " << printable(to).constData();
}

TEST(LineDelta, AnyBytesComeBackExactly) {
    const QByteArray nul("a\0b\n\0\n", 6);
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", ""},
        {"", "a"},
        {"a", ""},
        {"a\nb\nc\n", "a\nb\nc\n"},
        {"a\nb\nc\n", "a\nb\nc"}, // the last line end taken away
        {"a\nb\nc", "a\nb\nc\n"}, // and put back
        {"a\nb", "a\nB"},         // a last line without its end changed
        {"a\r\nb\r\n", "a\nb\n"}, // CR LF become LF
        {"a\rb\rc", "a\rX\rc"},   // lone CRs do not end lines
        {"\n\n\n", "\n\n"},
        {"\n", ""},
        {nul, QByteArray("a\0c\n\0\n", 6)},
        {"x\ny\nz\n", "1\n2\n3\n4\n"}, // nothing in common
        {"a\nb\na\nb\na\n", "b\na\nb\na\nb\n"},
    };
    for (const auto& [from, to] : cases)
        expectRoundTrip(from, to);
}

TEST(LineDelta, ADeltaMadeFromAnotherContentIsRefused) {
    const QByteArray from = "uno\r\ndue\r\ntre\r\n";
    const QByteArray to = "uno\r\nDUE\r\ntre\r\n";
    const QByteArray delta = deltaOf(from, to);
    const QByteArray others[] = {"", to, "uno\r\ndue\r\ntrE\r\n", from + "x", from.chopped(1)};
    for (const QByteArray& other : others)
        EXPECT_EQ(appliedDelta(other, delta), std::nullopt) << printable(other).constData();
}

TEST(LineDelta, ADamagedDeltaIsRefused) {
    const QByteArray from = "I0GO00002\nrecord uno\nrecord due\n";
    const QByteArray to = "I0GO00003\nrecord uno\nrecord mezzo\nrecord due\n";
    const QByteArray delta = deltaOf(from, to);
    ASSERT_EQ(appliedDelta(from, delta), to);
    for (qsizetype cut = 0; cut < delta.size(); ++cut)
        EXPECT_EQ(appliedDelta(from, delta.first(cut)), std::nullopt) << "cut at " << cut;
    for (qsizetype at = 0; at < delta.size(); ++at) {
        for (const char flip : {'\x01', '\x80'}) {
            QByteArray damaged = delta;
            damaged[at] = char(damaged[at] ^ flip);
            EXPECT_EQ(appliedDelta(from, damaged), std::nullopt) << "byte " << at;
        }
    }
    const QByteArray others[] = {delta + 'k', delta + "k\x01",       delta + delta, "", "zd1",
                                 to,          QByteArray(64, '\xFF')};
    for (const QByteArray& other : others)
        EXPECT_EQ(appliedDelta(from, other), std::nullopt) << printable(other).constData();
}

// The largest register, its header and 99,998 movements, made by a save: the header's count
// changes at the start and the record goes in far from it.
TEST(LineDelta, ASaveIntoALargeRegisterCostsAboutItsTwoLines) {
    const QByteArray from = bankFileOf(dailyMovements(99997, QDate(1990, 1, 1)));
    const Movement saved{"15/06/26", "SPESA", "-25000"};
    const BankChange change = withMovementInserted(from, recordOf(saved));
    ASSERT_EQ(change.fault, BankFault::None);
    ASSERT_EQ(change.content.count('\n'), 99999);
    ASSERT_NE(change.content.indexOf(recordOf(saved)), from.size());

    const QByteArray delta = deltaOf(from, change.content);
    EXPECT_LT(delta.size(), 1024);
    EXPECT_EQ(appliedDelta(from, delta), change.content);
    // And back, as an Annulla needs it.
    const QByteArray back = deltaOf(change.content, from);
    EXPECT_LT(back.size(), 1024);
    EXPECT_EQ(appliedDelta(change.content, back), from);
}

// A notebook of lines that all repeat (blank lines, the same words), edited in two places far
// apart: no line is unique to anchor on, and still only the two edits are paid for.
TEST(LineDelta, TwoEditsAmongRepeatedLinesCostAboutThem) {
    const QByteArray repeated[] = {"\r\n", "totale\r\n", "a\r\n", "\r\n", "b\r\n"};
    QList<QByteArray> lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(repeated[i * 7 % std::size(repeated)]);
    QByteArray from, to;
    for (int i = 0; i < lines.size(); ++i) {
        from += lines[i];
        if (i == 150)
            to += "nuova riga\r\n";
        if (i != 19000)
            to += lines[i];
    }
    const QByteArray delta = deltaOf(from, to);
    EXPECT_EQ(appliedDelta(from, delta), to);
    EXPECT_LT(delta.size(), 100);
}

// Many changes spread over a large file, beyond what the fewest-edits search is given, still
// cost about the lines changed rather than the whole file.
TEST(LineDelta, ManyScatteredChangesCostAboutTheirLines) {
    QByteArray from, to;
    for (int i = 0; i < 100000; ++i) {
        const QByteArray line = "riga " + QByteArray::number(i) + " del quaderno\r\n";
        from += line;
        to += i % 50 == 0 ? "cambiata " + line : line;
    }
    const QByteArray delta = deltaOf(from, to);
    EXPECT_EQ(appliedDelta(from, delta), to);
    // 2,000 lines of about 30 bytes changed; the file is 2.6 MB.
    EXPECT_LT(delta.size(), 2000 * 70);
}

// Two contents with nothing in common cost about the second one.
TEST(LineDelta, UnrelatedContentsCostAboutTheNewOne) {
    QByteArray from, to;
    for (int i = 0; i < 20000; ++i) {
        from += "vecchia " + QByteArray::number(i) + "\n";
        to += "nuova " + QByteArray::number(i * 7) + "\n";
    }
    const QByteArray delta = deltaOf(from, to);
    EXPECT_EQ(appliedDelta(from, delta), to);
    EXPECT_LT(delta.size(), to.size() + 64);
}

// Random contents, lines repeated often, edited at random: every delta turns its content into
// the other one, and a single-line edit costs about that line.
class RandomContents {
public:
    explicit RandomContents(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QByteArray line() {
        static const QByteArray common[] = {"", "a", "b", "totale", "\r", "x\r", "\t"};
        QByteArray text;
        if (below(3) > 0) {
            text = common[below(std::size(common))];
        } else {
            for (int n = below(60); n > 0; --n)
                text += char(below(256));
            text.replace('\n', 'n');
        }
        const int end = below(4);
        return text + (end == 0 ? "\r\n" : "\n");
    }

    QList<QByteArray> lines(int count) {
        QList<QByteArray> lines;
        for (int i = 0; i < count; ++i)
            lines.append(line());
        return lines;
    }

    // One edit of the kinds a file meets; returns how many bytes it brings in.
    qsizetype edit(QList<QByteArray>& lines) {
        const int at = lines.isEmpty() ? 0 : below(int(lines.size()));
        switch (below(lines.isEmpty() ? 1 : 6)) {
        case 0: {
            const QByteArray added = line();
            lines.insert(at, added);
            return added.size();
        }
        case 1:
            lines.removeAt(at);
            return 0;
        case 2:
            lines[at] = line();
            return lines[at].size();
        case 3: { // a byte changed, which may split the line or join it to the next
            if (lines[at].isEmpty())
                return 0;
            lines[at][below(int(lines[at].size()))] = char(below(256));
            return lines[at].size() + (at + 1 < lines.size() ? lines[at + 1].size() : 0);
        }
        case 4: // the last line loses its end, or the line ends CR LF
            if (lines.last().endsWith('\n'))
                lines.last().chop(1);
            return lines.last().size();
        default:
            if (lines[at].endsWith("\n") && !lines[at].endsWith("\r\n"))
                lines[at].insert(lines[at].size() - 1, '\r');
            return lines[at].size();
        }
    }

private:
    std::mt19937 random_;
};

QByteArray joined(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line;
    return bytes;
}

TEST(LineDelta, RandomEditsComeBackExactly) {
    RandomContents random(20261224);
    for (int round = 0; round < 3000; ++round) {
        QList<QByteArray> lines = random.lines(random.below(4) == 0 ? 0 : random.below(200));
        const QByteArray from = joined(lines);
        const int edits = random.below(3) == 0 ? 1 : random.below(40);
        qsizetype brought = 0;
        for (int i = 0; i < edits; ++i)
            brought += random.edit(lines);
        const QByteArray to = joined(lines);

        const QByteArray delta = deltaOf(from, to);
        ASSERT_EQ(appliedDelta(from, delta), to) << "round " << round;
        if (to != from) {
            ASSERT_EQ(appliedDelta(to, delta), std::nullopt) << "round " << round;
        }
        // The lengths and checks, a few operations and the bytes of the line edited.
        if (edits == 1) {
            ASSERT_LE(delta.size(), 100 + brought) << "round " << round;
        }
    }
}

} // namespace
} // namespace zorb::test
