#include "platform/win1252.h"
#include "text/line_match.h"
#include "text/notebook_lines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <utility>
#include <vector>

namespace zorb::test {
namespace {

// Cuts out each span by start and length, which leave out the line end, until next() returns
// false.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    LineReader reader(bytes);
    LineSpan span;
    while (reader.next(span))
        lines.append(bytes.mid(span.start, span.length));
    return lines;
}

TEST(LineReader, EveryLineEndsAtItsFirstLineEnd) {
    struct Case {
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // CR LF is one line end, but LF followed by CR is two, so "a\n\rb" has an empty line in the
    // middle. A line end at the end of the file starts no further line. The explicit size 5 keeps
    // the bytes after the NUL.
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {QByteArray("a\0b\tc", 5), {QByteArray("a\0b\tc", 5)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.bytes.toStdString();
}

// Line ends on either side of every place a scan of sixteen bytes at a time starts anew.
TEST(LineReader, LongLinesEndWhereverTheirEndFalls) {
    for (int length = 0; length < 40; ++length)
        for (const QByteArray end : {"\r\n", "\r", "\n"}) {
            const QByteArray line(length, 'x');
            const QByteArray bytes = line + end + line + end + "z";
            EXPECT_EQ(linesOf(bytes), (QList<QByteArray>{line, line, "z"})) << length;
            EXPECT_EQ(lineEndFrom(bytes, 0), length) << length;
        }
}

TEST(NotebookChanges, OnlyTheNumberedLineChanges) {
    // One line for each kind of ending: CR LF, an empty line, LF, CR and an open end.
    const QByteArray file = "uno\r\n\r\ntre\nquattro\rcinque";
    struct Case {
        qint64 number;
        std::optional<QByteArray> replaced;
        std::optional<QByteArray> removed;
    };
    const Case cases[] = {
        {1, "X\r\n\r\ntre\nquattro\rcinque", "\r\ntre\nquattro\rcinque"},
        {2, "uno\r\nX\r\ntre\nquattro\rcinque", "uno\r\ntre\nquattro\rcinque"},
        {3, "uno\r\n\r\nX\r\nquattro\rcinque", "uno\r\n\r\nquattro\rcinque"},
        {4, "uno\r\n\r\ntre\nX\r\ncinque", "uno\r\n\r\ntre\ncinque"},
        {5, "uno\r\n\r\ntre\nquattro\rX\r\n", "uno\r\n\r\ntre\nquattro\r"},
        {6, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withLineReplaced(file, c.number, QStringLiteral("X")), c.replaced) << c.number;
        EXPECT_EQ(withLineRemoved(file, c.number), c.removed) << c.number;
    }
    EXPECT_EQ(withLineRemoved("solo\r\n", 1), QByteArray());
    // Taking out the line between a lone CR and an empty line must not join the two ends into
    // one CR LF, which would lose the empty line: the CR becomes a CR LF of its own.
    EXPECT_EQ(withLineRemoved("a\rb\n\nc", 2), "a\r\n\nc");
    // Here "c" follows the removed line, so no LF lands behind the CR and it can stay alone.
    EXPECT_EQ(withLineRemoved("a\rb\nc", 2), "a\rc");
    EXPECT_EQ(withLineReplaced("", 1, QStringLiteral("X")), std::nullopt);
}

TEST(NotebookChanges, ALineIsStoredInWindows1252WithCrLfAndNoBreakInside) {
    // The expected literal is split before the 5, which would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(storedLine(QString::fromUtf8("città €5")), "citt\xE0 \x80"
                                                         "5\r\n");
    EXPECT_EQ(storedLine(QStringLiteral("a\r\nb\nc")), "a  b c\r\n");
    EXPECT_EQ(storedLine(QString::fromUtf8("日本")), "??\r\n");

    // The first argument is what the file ends with. Nothing, LF or CR needs no addition, while
    // after any other byte the open line is closed first.
    EXPECT_EQ(appendedLine("", QStringLiteral("n")), "n\r\n");
    EXPECT_EQ(appendedLine("\n", QStringLiteral("n")), "n\r\n");
    EXPECT_EQ(appendedLine("\r", QStringLiteral("n")), "n\r\n");
    EXPECT_EQ(appendedLine("x", QStringLiteral("n")), "\r\nn\r\n");
}

TEST(LineMatch, UpperCaseOnBothSidesWithTheTextAsTyped) {
    struct Case {
        const char* text;
        const char* line;
        bool matches;
    };
    // An empty text matches a line holding just a blank, but not an empty line. In upper case ß
    // becomes SS, so "strasse" and "Straße" meet in both directions. The line is converted to
    // Windows-1252 first, which is why "?" finds a line whose characters have no form there.
    const Case cases[] = {
        {"ros", "Rossi", true},
        {"ros", "ROSSINI", true},
        {"ROS", "rosa", true},
        {"ros", "Bianchi", false},
        {" ros", "Rossi", false},
        {" ros", "il rosso", true},
        {"", "qualcosa", true},
        {"", " ", true},
        {"", "", false},
        {"x", "", false},
        {"città", "CITTÀ", true},
        {"È", "perchè", true},
        {"strasse", "Straße", true},
        {"ß", "STRASSE", true},
        {"SS", "Straße", true},
        {"ae", "Straße", false},
        {"µg", "5 µG", true},
        {"ÿ", "Ÿ", true},
        {"œ", "ŒUVRE", true},
        {"€", "costa 5€", true},
        {"日本", "日本", false}, // no Windows-1252 form: stored as ??
        {"?", "日本", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            LineMatch(QString::fromUtf8(c.text)).matches(toWindows1252(QString::fromUtf8(c.line))),
            c.matches)
            << c.text << " / " << c.line;
    // Byte 0x81 has no character assigned in Windows-1252 and is matched as U+0081; the X beside
    // it still ignores case.
    const LineMatch undefined(QStringLiteral("\u0081X"));
    EXPECT_TRUE(undefined.matches("a\x81x"));
    EXPECT_FALSE(undefined.matches("a\x81"));
}

// What a listing finds, line by line as the reader walks them and the match takes each.
std::vector<std::pair<qint64, QByteArray>> foundOneByOne(const QByteArray& bytes,
                                                         const QString& text) {
    std::vector<std::pair<qint64, QByteArray>> found;
    const LineMatch match(text);
    LineReader reader(bytes);
    LineSpan span;
    for (qint64 number = 1; reader.next(span); ++number)
        if (match.matches(QByteArrayView(bytes).sliced(span.start, span.length)))
            found.emplace_back(number, bytes.mid(span.start, span.length));
    return found;
}

std::vector<std::pair<qint64, QByteArray>> foundAtOnce(const QByteArray& bytes,
                                                       const QString& text) {
    std::vector<std::pair<qint64, QByteArray>> found;
    forEachMatchingLine(bytes, text, [&](const FoundLine& line) {
        found.emplace_back(line.number, bytes.mid(line.start, line.length));
    });
    return found;
}

// The search over the whole bytes finds what the line by line match finds, with the same
// numbers: on the texts and lines where the two ways of upper-casing part, at every distance
// from the start of the file, so that each place falls anywhere in a scan's sixteen bytes.
TEST(ForEachMatchingLine, FindsTheLinesTheLineMatchTakes) {
    const char* texts[] = {
        "",     "a",  "ros", "ROSSI", "città", "È",    "strasse", "SS",   "ß",
        "µ",    "µg", "ƒ",   "s",     "ssi",   "ÿ",    "Ÿ",       "œ",    "€",
        "日本", "?",  " ",   "i ",    "x\ry",  "o\nd", "rossi\r", "\x81",
    };
    const char* files[] = {
        "",
        "Rossi Mario\r\nrossini\r\n\r\nROSSA\rbianchi\nil rosso",
        "ros\r\nsi\r\n",        // the text across a line end is no match
        "xros\rsiy\nro\r\nssi", // nor across a lone CR or LF
        "CITTÀ\r\ncittà di castello\nCITTA\r",
        "Straße\r\nSTRASSE\r\nstrasse e ß\r\nStra\r\nße",
        "5 µG\r\nµ\r\nMU\r\nƒoo\nƑ",
        "perchè\n\n\nÈ\r\r\n\n\rè",
        "costa 5€\r\nŒUVRE œuvre\rÿ Ÿ\r\n日本",
        "ross\r\n\r\n\r\nrossi\r\n\r\nROSSI",
        "si\r\nis\r\nssi\r\nS", // the text at the start and the end of lines
        "\x81X\r\na\x81x\r\na\x81",
    };
    for (int pad = 0; pad < 20; ++pad)
        for (const char* file : files) {
            // The padding lines are dots, which no text here holds but the blank.
            const QByteArray bytes = QByteArray(pad, '.') + "\r\n" + QByteArray(pad % 7, '.') +
                                     "\n" + toWindows1252(QString::fromUtf8(file));
            for (const char* text : texts)
                EXPECT_EQ(foundAtOnce(bytes, QString::fromUtf8(text)),
                          foundOneByOne(bytes, QString::fromUtf8(text)))
                    << pad << " / " << file << " / " << text;
        }
}

// What the tricky lines find, said outright, so that the two ways cannot agree on a wrong answer.
TEST(ForEachMatchingLine, FindsTheLinesWithTheirNumbers) {
    using Found = std::vector<std::pair<qint64, QByteArray>>;
    const QByteArray bytes = toWindows1252(
        QString::fromUtf8("Rossi\r\n\r\nStraße\rros\nsi\r\r\n5 µG\r\nCITTÀ\r\nrossi"));
    struct Case {
        const char* text;
        Found found;
    };
    const Case cases[] = {
        {"", Found{{1, "Rossi"},
                   {3, "Stra\xDF"
                       "e"},
                   {4, "ros"},
                   {5, "si"},
                   {7, "5 \xB5G"},
                   {8, "CITT\xC0"},
                   {9, "rossi"}}},
        {"rossi", Found{{1, "Rossi"}, {9, "rossi"}}},
        {"ss", Found{{1, "Rossi"},
                     {3, "Stra\xDF"
                         "e"},
                     {9, "rossi"}}},
        {"µg", Found{{7, "5 \xB5G"}}},
        {"città", Found{{8, "CITT\xC0"}}},
        {"citta", Found{}},
        {"ros\nsi", Found{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundAtOnce(bytes, QString::fromUtf8(c.text)), c.found) << c.text;
}

} // namespace
} // namespace zorb::test
