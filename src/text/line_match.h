#pragma once

#include <QString>
#include <QStringView>

namespace zorb {

// Whether a notebook line holds the search text, letter case aside. Both sides go to upper
// case in Unicode, so accented letters match their capitals (è finds È) and ß finds SS. The
// text is taken as typed, blanks included. An empty text matches every line but an empty one.
class LineMatch {
public:
    explicit LineMatch(const QString& text) : upper_(text.toUpper()) {}
    bool matches(QStringView line) const;

private:
    QString upper_;
};

} // namespace zorb
