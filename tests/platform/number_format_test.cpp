/*
 * Checks how formatNumber turns a double, a digit pattern and a QLocale into text, and how
 * alignRight pads text to a width. Both tests are tables walked by one loop, and the number table
 * mixes two locales to show that the separators come from the locale and not from the pattern.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(NumberFormat, PatternsSeparatorsAndRounding) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double value;
        const char* pattern;
        // Refers to the locals above, so they must be declared before the table and outlive it.
        const QLocale& locale;
        const char* expected;
    };
    // 100000 / 1936.27 is about 51.6457, hence 51,65. Rounding comes before grouping and sign:
    // 999.995 becomes 1.000,00 and gains a separator, while -0.001 becomes 0,00 and loses its
    // minus. Halves go away from zero, so -2.5 gives -3.
    const Case cases[] = {
        {100000, "###,##0", it, "100.000"},
        {-30000, "###,##0", it, "-30.000"},
        {1234567, "###,##0", it, "1.234.567"},
        {0, "###,##0", it, "0"},
        {100000 / 1936.27, "###,##0.00", it, "51,65"},
        {-30000 / 1936.27, "###,##0.00", it, "-15,49"},
        {70000 / 1936.27, "###,##0.00", it, "36,15"},
        {0.4, "###,###.00", it, ",40"},
        {0, "###,###.00", it, ",00"},
        {0.4, "###,##0.00", it, "0,40"},
        {1234.5, "###.00", it, "1234,50"},
        {0.4, "###.00", it, ",40"},
        {999.995, "###,##0.00", it, "1.000,00"},
        {-0.001, "###,##0.00", it, "0,00"},
        {-0.4, "0", it, "0"},
        {1234567.891, "###,##0.00", us, "1,234,567.89"},
        {-1234567.891, "###,##0.00", us, "-1,234,567.89"},
        // The double nearest 1.005 is a little below it; the user typed 1.005.
        {1.005, "0.00", it, "1,01"},
        {2.675, "0.00", it, "2,68"},
        {9.995, "0.00", it, "10,00"},
        {2.5, "0", it, "3"},
        {-2.5, "0", it, "-3"},
        {0.0005, "0.000", it, "0,001"},
        {1e-20, "0.00", it, "0,00"},
        {1.5, "###,##0.0#", it, "1,5"},
        {1.25, "###,##0.0#", it, "1,25"},
        {3, "###.##", it, "3"},
        {0.4, "###.##", it, ",4"},
        {1e15, "###,##0", it, "1.000.000.000.000.000"},
        {999999999999999.5, "###,##0", it, "1.000.000.000.000.000"},
        {123456789012.34, "###,##0.00", it, "123.456.789.012,34"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern), c.locale).toStdString(),
                  c.expected)
            << c.value << " with " << c.pattern;
}

// "12" in width 6 gets four leading blanks; seven characters in width 6 come back whole.
TEST(NumberFormat, AlignRightPadsButNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {{"12", 6, "    12"}, {"1234567", 6, "1234567"}, {"", 3, "   "}};
    for (const Case& c : cases)
        EXPECT_EQ(alignRight(QString::fromLatin1(c.text), c.width).toStdString(), c.expected);
}

} // namespace
} // namespace zorb
