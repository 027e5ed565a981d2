#pragma once

#include <QString>

namespace zorb {

// Where a number written for people lies in a text: groups of digits joined by one blank, "-",
// "/" or ".", after an optional "+" ("+39 02 1234567", "02-123.45/6"). Two blanks end it, as
// notebooks pad their columns so.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0; // 0: no number there
    bool operator==(const TextSpan&) const = default;
};

// The number that holds the character at position, or that ends just before it (a double
// click after a number's last digit); an empty span where there is none.
TextSpan numberAt(QStringView text, qsizetype position);

} // namespace zorb
