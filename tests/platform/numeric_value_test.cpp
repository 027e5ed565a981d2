/*
 * Checks that numericValue reads the leading number of a text and gives 0 when there is none.
 */
#include "platform/numeric_value.h"

#include <QString>
#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(NumericValue, TheNumberTheTextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks are skipped but a leading tab is not, and a comma ends the number.
    const Case cases[] = {
        {"12", 12},     {"  -5.5x", -5.5}, {"abc", 0},  {"", 0},      {"1.2.3", 1.2},
        {"+7", 7},      {"-", 0},          {".5", 0.5}, {"12,5", 12}, {"1 2", 1},
        {"-0012", -12}, {"\t3", 0},        {"05", 5},   {"5.", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numericValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
} // namespace zorb
