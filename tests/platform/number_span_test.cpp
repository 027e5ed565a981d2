#include "platform/number_span.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(NumberSpan, DigitGroupsJoinedByOneBlankDashSlashOrDotAreOneNumber) {
    struct Case {
        const char* text;
        qsizetype position;
        const char* number; // what the span holds; empty: none
    } cases[] = {
        {"Rossi 02 1234567 casa", 12, "02 1234567"},
        {"Rossi 02 1234567 casa", 6, "02 1234567"},
        {"Rossi 02 1234567 casa", 8, "02 1234567"},  // on the blank between the groups
        {"Rossi 02 1234567 casa", 16, "02 1234567"}, // just after the last digit
        {"tel.+39 02-123.45/67", 10, "+39 02-123.45/67"},
        {"Bianchi  0612345678", 12, "0612345678"}, // two blanks end a number
        {"Bianchi 12  345", 9, "12"},
        {"ore 12 - 13", 4, "12"}, // " - " is no joiner
        {"a-1", 2, "1"},
        {"Rossi 02 1234567 casa", 2, ""},
        {"Rossi 02 1234567 casa", 18, ""},
        {"", 0, ""},
        {"+", 0, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const TextSpan span = numberAt(text, c.position);
        EXPECT_EQ(text.mid(span.start, span.length), QString::fromUtf8(c.number))
            << c.text << " at " << c.position;
    }
}

} // namespace
} // namespace zorb
