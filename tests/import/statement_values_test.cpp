/*
 * Pins down how the text of a statement cell becomes a day or a number of euro cents. The tests
 * push tables of cells through statementDate and statementCents, whose empty result means that the
 * cell holds no such value. Both take an optional second argument, a date format or a decimal
 * point, and isDateFormat tells whether a format is usable. The cases share no state, so rows can
 * be added or moved freely.
 */
#include "import/statement_tables.h"
#include "import/statement_values.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// Day comes before month, and what follows the day in a cell, such as a time or an offset, is
// checked for form and then dropped: "2024-03-15T" with nothing after the T is refused. Two-digit
// years turn over between 29 and 30, giving 2029 and 1930. Plain numbers count as serial days from
// 20000 to 80000 inclusive, so an amount like 1250 is not taken for a date. Serial 45366 is 366
// days after 45000 because 29 February 2024 lies between them.
TEST(StatementDates, EveryFormABankWritesIsReadAsItsDay) {
    struct Case {
        const char* cell;
        QDate date; // invalid: not a date
    };
    const Case cases[] = {
        {"15/03/2024", QDate(2024, 3, 15)},
        {"5/3/2024", QDate(2024, 3, 5)},
        {"15/03/24", QDate(2024, 3, 15)},
        {"15/03/29", QDate(2029, 3, 15)}, // two digits as the date box reads them
        {"15/03/30", QDate(1930, 3, 15)},
        {"31/12/99", QDate(1999, 12, 31)},
        {"15.03.2024", QDate(2024, 3, 15)},
        {"15-03-2024", QDate(2024, 3, 15)},
        {" 15/03/2024 ", QDate(2024, 3, 15)},
        {"15/03/2024 10:30", QDate(2024, 3, 15)},
        {"2024-03-15", QDate(2024, 3, 15)},
        {"2024-03-15T10:30:00", QDate(2024, 3, 15)},
        {"2024-03-15T10:30:00.000Z", QDate(2024, 3, 15)},
        {"2024-03-15T23:59:59+01:00", QDate(2024, 3, 15)},
        {"2024-03-15 10:30:00", QDate(2024, 3, 15)},
        {"45000", QDate(2023, 3, 15)}, // a spreadsheet's serial day
        {"45366", QDate(2024, 3, 15)},
        {"45351", QDate(2024, 2, 29)},
        {"45000.75", QDate(2023, 3, 15)},
        {"20000", QDate(1954, 10, 3)},
        {"80000", QDate(2119, 1, 11)},
        {"19999", {}}, // a number out of the serials' range is no date
        {"80001", {}},
        {"1250", {}},
        {"31/02/2024", {}},
        {"2024-02-30", {}},
        {"29/02/2023", {}},
        {"15/03", {}},
        {"15/03/2024x", {}},
        {"15/03-2024", {}},
        {"2024-03-15T", {}},
        {"03/15/2024", {}}, // month first only through a profile
        {"", {}},
        {"Totale", {}},
    };
    for (const Case& c : cases) {
        // An empty optional becomes the invalid QDate here, which equals the {} of the refused
        // cases.
        const std::optional<QDate> date = statementDate(QString::fromUtf8(c.cell));
        EXPECT_EQ(date.value_or(QDate()), c.date) << c.cell;
    }
}

// The same cell "03/04/2024" is 4 March under "mm/dd/yyyy" and 3 April without a format. A cell
// that does not fit the format falls back to the usual forms, as "2024-03-15" does under
// "dd/mm/yyyy". "13/15/2024" fails both ways, since neither 13 nor 15 can be a month.
TEST(StatementDates, AProfilesFormatIsTriedFirst) {
    struct Case {
        const char* cell;
        const char* format;
        QDate date;
    };
    const Case cases[] = {
        {"03/04/2024", "mm/dd/yyyy", QDate(2024, 3, 4)},
        {"03/04/2024", "", QDate(2024, 4, 3)},
        {"15.03.24", "gg.mm.aa", QDate(2024, 3, 15)},
        {"20240315", "aaaammgg", QDate(2024, 3, 15)},
        {"2024/03/15", "yyyy/mm/dd", QDate(2024, 3, 15)},
        {"2024-03-15", "dd/mm/yyyy", QDate(2024, 3, 15)}, // a spreadsheet's date cell still reads
        {"13/15/2024", "mm/dd/yyyy", {}},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date =
            statementDate(QString::fromUtf8(c.cell), QString::fromUtf8(c.format));
        EXPECT_EQ(date.value_or(QDate()), c.date) << c.cell << " " << c.format;
    }
    // Day and year may be written with d and y or with g and a, and separators may be missing.
    for (const char* format : {"dd/mm/yyyy", "gg/mm/aaaa", "yyyymmdd", "d.m.yy"})
        EXPECT_TRUE(isDateFormat(QString::fromUtf8(format))) << format;
    // A format needs day, month and year once each: a missing year, a doubled day, or a run of
    // three letters for day or year is turned down.
    for (const char* format : {"", "dd/mm", "dd/mm/yyy", "dd/dd/yyyy", "ddd/mm/yy", "data"})
        EXPECT_FALSE(isDateFormat(QString::fromUtf8(format))) << format;
}

// In "1.234,56" the comma comes last with two digits after it, so it is the decimal point and the
// dot groups thousands. In "1.234" three digits follow a lone separator, so it groups and the
// amount is 1234 euros. "1234.567" fits neither reading, because four digits stand before the
// group.
TEST(StatementAmounts, TheLastSeparatorAndTheDigitsAfterItDecide) {
    struct Case {
        const char* cell;
        // nullopt means no amount, which is kept apart from a real zero such as "-0,00".
        std::optional<qint64> cents;
    };
    const Case cases[] = {
        {"1.234,56", 123456},
        {"-1.234,56", -123456},
        {"1234.56", 123456},
        {"1,234.56", 123456},
        {"1234,56", 123456},
        {"12", 1200},
        {"12,5", 1250},
        {"12.5", 1250},
        {"-12.5", -1250},
        {"+12,50", 1250},
        {"12,50-", -1250},
        {"- 12,50", -1250},
        {"\u221212,50", -1250}, // a typographic minus
        {"0,05", 5},
        {",05", 5},
        {"-0,00", 0},
        {"1.234", 123400}, // three digits after a lone separator group thousands
        {"1,234", 123400},
        {"1.234.567", 123456700},
        {"1,234,567", 123456700},
        {"1.234.567,8", 123456780},
        {"EUR 12,50", 1250},
        {"12,50 EUR", 1250},
        {"12,50 eur", 1250},
        {"€ -1.234,56", -123456},
        {"-€12.50", -1250},
        {"12,50€", 1250},
        {"0.30000000000000004", 30}, // a spreadsheet's double written in full
        {"12.349999999999999", 1235},
        {"1500", 150000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12,5,0", std::nullopt},
        {"1.23.4", std::nullopt},
        {"1234.567", std::nullopt},
        {"1.234,567", std::nullopt},
        {"12.345000000000001", std::nullopt},
        {"12.3456", std::nullopt},
        {"1,234.567", std::nullopt},
        {"12 34", std::nullopt},
        {"--12", std::nullopt},
        {"12.", std::nullopt},
        {"USD 12.50", std::nullopt},
        {"12345678901234,00", std::nullopt}, // past any euro amount
    };
    // Long decimals pass when they are a hair away from a whole cent: 12.349999999999999 gives
    // 1235, while 12.345000000000001 lies between two cents and is refused. The upper limit is
    // lower than what qint64 could hold.
    for (const Case& c : cases)
        EXPECT_EQ(statementCents(QString::fromUtf8(c.cell)), c.cents) << c.cell;
}

// Naming the point removes the guess. "1.234" with ',' as the point has a thousands group and
// gives 123400; with '.' it has three decimals and is refused. The other separator still has to
// group by three, so "1,5" with '.' fails.
TEST(StatementAmounts, AGivenDecimalPointIsTheOnlyOne) {
    struct Case {
        const char* cell;
        char point;
        std::optional<qint64> cents;
    };
    const Case cases[] = {
        {"1.234", ',', 123400},     {"1.234", '.', std::nullopt},   {"1,5", ',', 150},
        {"1,5", '.', std::nullopt}, {"1.234,5", ',', 123450},       {"1,234.5", '.', 123450},
        {"1234", '.', 123400},      {"1.234.5", '.', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statementCents(QString::fromUtf8(c.cell), QLatin1Char(c.point)), c.cents)
            << c.cell << " " << c.point;
}

} // namespace
} // namespace zorb::test
