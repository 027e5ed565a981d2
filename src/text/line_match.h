#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zorb {

// Whether a notebook line (its Windows-1252 bytes) holds the search text, letter case aside.
// Both sides go to upper case in Unicode, so accented letters match their capitals (è finds
// È) and ß finds SS. The text is taken as typed, blanks included. An empty text matches every
// line but an empty one.
class LineMatch {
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

} // namespace zorb
