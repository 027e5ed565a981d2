#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zorb {

// Where one line of a notebook lies in the file's bytes: its text, then its end (CR LF, a
// lone CR, a lone LF, or nothing for a last line left open).
struct LineSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype next = 0; // where the following line starts
};

// Walks a notebook's lines in order. Files written elsewhere end lines with LF alone, and a
// user sees those as lines too, so every kind of end ends a line.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : bytes_(bytes) {}
    // The next line, or false after the last one. An empty file has no line; a file ending
    // with a line end has no empty line after it.
    bool next(LineSpan& line);

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

// Where the first line end (CR or LF) at or after from lies; the size when there is none.
qsizetype lineEndFrom(QByteArrayView bytes, qsizetype from);
// Where the line after the one ending at end starts: past its CR LF, lone CR or LF.
qsizetype nextLineStart(QByteArrayView bytes, qsizetype end);

// How many lines the notebook has, as the reader walks them.
qint64 lineCount(QByteArrayView bytes);

// The stored form of a line typed in the text box: Windows-1252 bytes ending with CR LF. A
// line break pasted into the box would split the line in two, so it is stored as a blank.
QByteArray storedLine(const QString& text);

// The notebook with line number (from 1) replaced by text, or without it; every other byte
// is kept as it was. Nothing when the file has no such line.
std::optional<QByteArray> withLineReplaced(QByteArrayView file, qint64 number, const QString& text);
std::optional<QByteArray> withLineRemoved(QByteArrayView file, qint64 number);

// What an append writes at the end of the file: the stored line, after a line end when the
// file's last line was left open (it would otherwise run into the new one).
QByteArray appendedLine(QByteArrayView fileEnd, const QString& text);

} // namespace zorb
