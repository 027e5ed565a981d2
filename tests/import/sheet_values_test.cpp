/*
 * Checks how a spreadsheet cell becomes plain text. The cell's format, given by a built-in id or
 * by a code, yields a NumberForm; sheetValueText then uses that form and the workbook's calendar
 * to write the stored number as a number, an ISO day or a time. Column references and escaped
 * characters are decoded on their own. Each test is a table of inputs and expected results, with
 * no state shared between them.
 */
#include "import/sheet_values.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

// Fifteen significant digits are kept, which hides the error of binary fractions yet leaves cents
// intact in large amounts. Negative zero loses its sign.
TEST(SheetValues, NumbersAreWrittenWithAPointAndNoExponent) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {-12.5, "-12.5"},
        {1500, "1500"},
        {-45.1, "-45.1"},
        {1234567.89, "1234567.89"},
        {0.1 + 0.2, "0.3"}, // the binary noise past fifteen digits is gone
        {-0.0, "0"},
        {0.0000001, "0.0000001"},
        {1e20, "100000000000000000000"},
        {12345678901234.0, "12345678901234"},
        {2.0 / 3.0, "0.666666666666667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sheetNumberText(c.value), QString::fromLatin1(c.text));
    }
}

// The 1900 calendar counts a 29 February that did not exist, so serials from 61 on are one day
// ahead of a true count and 60 stays a number. The 1904 calendar starts at 0, and the same day is
// 1462 lower there: 45000 against 43538. The fraction is the time, 0.4375 of 24 hours being 10:30.
// Serials outside the calendar come back as plain numbers.
TEST(SheetValues, SerialsBecomeDaysOfTheCalendarTheyCountIn) {
    struct Case {
        double value;
        NumberForm form;
        bool from1904;
        const char* text;
    };
    const Case cases[] = {
        {1, NumberForm::Date, false, "1900-01-01"},
        {59, NumberForm::Date, false, "1900-02-28"},
        {60, NumberForm::Date, false, "60"}, // 29 February 1900, which never was
        {61, NumberForm::Date, false, "1900-03-01"},
        {45000, NumberForm::Date, false, "2023-03-15"},
        {46378, NumberForm::Date, false, "2026-12-22"},
        {45000.4375, NumberForm::Date, false, "2023-03-15T10:30:00"},
        {45000.999999999, NumberForm::Date, false, "2023-03-16"}, // rounds to the next midnight
        {0.4375, NumberForm::Time, false, "10:30:00"},
        {0, NumberForm::Time, false, "00:00:00"},
        {45000.4375, NumberForm::Time, false, "2023-03-15T10:30:00"},
        {0, NumberForm::Date, false, "0"},
        {-1, NumberForm::Date, false, "-1"},
        {2958465, NumberForm::Date, false, "9999-12-31"},
        {2958466, NumberForm::Date, false, "2958466"},
        {0, NumberForm::Date, true, "1904-01-01"},
        {43538, NumberForm::Date, true, "2023-03-15"},
        {45000.5, NumberForm::Number, false, "45000.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sheetValueText(c.value, c.form, c.from1904), QString::fromLatin1(c.text));
    }
}

// An m is a month or minutes depending on its neighbours: beside h or s it is minutes. Letters in
// quotes, after a backslash or in a bracket such as [Red] must not count, or the d of Red would
// turn an amount into a date. A code with both day and hour is a Date.
TEST(SheetValues, AFormatShowsADateByItsDayMonthOrYearOutsideLiteralText) {
    struct Case {
        const char* code;
        NumberForm form;
    };
    const Case cases[] = {
        {"dd/mm/yyyy", NumberForm::Date},
        {"d mmm yyyy", NumberForm::Date},
        {"[$-410]dd/mm/yy;@", NumberForm::Date},
        {"dd/mm/yyyy hh:mm", NumberForm::Date},
        {"DD.MM.YYYY", NumberForm::Date},
        {"mmm-yy", NumberForm::Date},
        {"hh:mm", NumberForm::Time},
        {"[h]:mm:ss", NumberForm::Time},
        {"mm:ss", NumberForm::Time},
        {"h:mm AM/PM", NumberForm::Time},
        {"#,##0.00", NumberForm::Number},
        {"General", NumberForm::Number},
        {"\"EUR\" #,##0.00;[Red]\"EUR\" -#,##0.00", NumberForm::Number},
        {"0.00\" mdy\"", NumberForm::Number},
        {"0\\d", NumberForm::Number},
        {"#,##0.00 [$\xE2\x82\xAC-410]", NumberForm::Number},
        {"@", NumberForm::Number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(numberFormOfCode(QString::fromUtf8(c.code)), c.form);
    }
}

// The cases sit at the edges of each range of ids. Id 164 belongs to the formats a workbook
// defines itself, so the id alone tells nothing and gives Number.
TEST(SheetValues, BuiltInFormatsOfDaysAndTimes) {
    struct Case {
        int id;
        NumberForm form;
    };
    const Case cases[] = {
        {0, NumberForm::Number},  {2, NumberForm::Number},  {13, NumberForm::Number},
        {14, NumberForm::Date},   {17, NumberForm::Date},   {18, NumberForm::Time},
        {21, NumberForm::Time},   {22, NumberForm::Date},   {23, NumberForm::Number},
        {44, NumberForm::Number}, {45, NumberForm::Time},   {47, NumberForm::Time},
        {48, NumberForm::Number}, {49, NumberForm::Number}, {164, NumberForm::Number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(builtInNumberForm(c.id), c.form);
    }
}

// Letters count in base 26 with A as 1: AZ is 26 + 26 = 52 and XFD is 24*676 + 6*26 + 4 = 16384,
// the last column. Anything past it, or without letters, gives 0.
TEST(SheetValues, ColumnsOfCellReferences) {
    struct Case {
        const char* reference;
        int column;
    };
    const Case cases[] = {
        {"A1", 1},       {"B7", 2},   {"Z3", 26},   {"AA1", 27}, {"AZ9", 52}, {"XFD1048576", 16384},
        {"xfd1", 16384}, {"XFE1", 0}, {"ABCD1", 0}, {"12", 0},   {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(columnOfReference(QString::fromLatin1(c.reference)), c.column);
    }
}

// Decoding is a single pass: _x005F_ gives an underscore, and the x000D_ after it must not be read
// again as an escape with that underscore. A sequence with a non-hex digit or no closing
// underscore stays as written.
TEST(SheetValues, EscapedCharactersComeBack) {
    struct Case {
        const char* escaped;
        QString text;
    };
    const Case cases[] = {
        {"riga_x000D_", QStringLiteral("riga\r")},
        {"a_x005F_x000D_b", QStringLiteral("a_x000D_b")},
        {"_x20AC_ 5", QStringLiteral(u"\u20AC 5")},
        {"conto_corrente", QStringLiteral("conto_corrente")},
        {"_x00G1_", QStringLiteral("_x00G1_")},
        {"_x000D", QStringLiteral("_x000D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(unescapedSheetText(QString::fromLatin1(c.escaped)), c.text);
    }
}

} // namespace
} // namespace zorb
