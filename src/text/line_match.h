#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace zorb {

// A line a listing found: where its text lies in the notebook's bytes, and its number from 1.
struct FoundLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qint64 number = 0;
};

// Whether a notebook line (its Windows-1252 bytes) holds the search text, letter case aside.
// Both sides go to upper case in Unicode, so accented letters match their capitals (è finds
// È) and ß finds SS. The text is taken as typed, blanks included. An empty text matches every
// line but an empty one.
class LineMatch {
    friend void forEachMatchingLine(QByteArrayView, const QString&,
                                    const std::function<void(const FoundLine&)>&);

public:
    explicit LineMatch(const QString& text);
    bool matches(QByteArrayView line) const;

private:
    QString upper_;
    // The upper-cased text in Windows-1252, when it has that form: most lines are then
    // compared byte by byte, with no string built for them.
    QByteArray upperBytes_;
    bool byBytes_ = false;
    mutable QByteArray lineUpper_; // reused, so that a line costs no allocation
};

// Calls found, in order, for every line of a notebook's bytes that holds the text: the lines
// LineReader walks that LineMatch accepts. The bytes are looked through whole for the places
// a match may start, so that the lines with none cost no more than counting them.
void forEachMatchingLine(QByteArrayView bytes, const QString& text,
                         const std::function<void(const FoundLine&)>& found);

} // namespace zorb
