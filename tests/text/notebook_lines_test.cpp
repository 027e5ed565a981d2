/*
 * Checks, on byte arrays and without a window, how a notebook is cut into lines, how a line is
 * replaced, removed or appended, and how a line is matched against a search text. Lines are
 * numbered from 1 with empty ones counted, and an edit of a line that does not exist gives nullopt
 * instead of bytes. The larger tests run a table of cases and print the input of the one that
 * fails.
 */
#include "platform/win1252.h"
#include "text/line_match.h"
#include "text/notebook_lines.h"

#include <gtest/gtest.h>

#include <QStringList>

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

} // namespace
} // namespace zorb::test
