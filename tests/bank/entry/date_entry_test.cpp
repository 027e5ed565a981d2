/*
 * Checks the text rules behind the date box without a window, one table for each function.
 * rewrittenDateText shortens or cleans a text, readDateText turns the result into a date or says
 * why it can't, and dateTextPasses is the check made at a save.
 */
#include "bank/entry/date_entry.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(DateEntry, RewritesFourDigitYearsAndDropsLineBreaks) {
    struct Case {
        QString text;
        // Without a value the text is to be left as it stands, which differs from a rewrite to an
        // empty text.
        std::optional<QString> rewritten;
    };
    const Case cases[] = {
        {"25/12/1999", QStringLiteral("25/12/99")},
        {"25/12/99\r\n", QStringLiteral("25/12/99")},
        {"25/12/\n1999", QStringLiteral("25/12/1999")}, // cut to 25/12/99 by the next change
        {"1/12/1999", std::nullopt},                    // 9 characters
        {"25-12-1999", std::nullopt},                   // no "/" sixth
        {"2025/12/25", std::nullopt},
        {"25/12/99", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewrittenDateText(c.text), c.rewritten) << c.text.toStdString();
}

TEST(DateEntry, ReadsEightCharactersWithTheCenturyPivotThirty) {
    struct Case {
        QString text;
        DateReading::Kind kind;
        // Stays a null date in the rows that are not valid, so a reading that fails must not carry
        // a half-built date.
        QDate date;
    };
    const auto valid = DateReading::Valid;
    const auto invalid = DateReading::Invalid;
    const auto incomplete = DateReading::Incomplete;
    // Length decides first: seven or nine characters are incomplete, and just a text of eight can
    // be invalid. Years 00 to 29 belong to 2000 and 30 to 99 to 1900, so 31/12/29 is in 2029 and
    // the next day's text, 01/01/30, is in 1930.
    const Case cases[] = {
        {"25/12/99", valid, {1999, 12, 25}},
        {"25/12/19", valid, {2019, 12, 25}},
        {"01/01/05", valid, {2005, 1, 1}},
        {"31/12/29", valid, {2029, 12, 31}},
        {"01/01/30", valid, {1930, 1, 1}},
        {"29/02/00", valid, {2000, 2, 29}},
        {"31/02/99", invalid, {}},
        {"29/02/30", invalid, {}}, // 1930 is not leap
        {"00/12/99", invalid, {}},
        {"25/13/99", invalid, {}},
        {"25-12-99", invalid, {}},
        {"25.12.99", invalid, {}}, // only "/" separates
        {" 5/12/99", invalid, {}},
        {"ab/cd/ef", invalid, {}},
        {"\u0662\u0665/12/99", invalid, {}}, // digits, but not ASCII ones
        {"25/12/9", incomplete, {}},
        {"25/12/199", incomplete, {}},
        {"", incomplete, {}},
    };
    for (const Case& c : cases) {
        const DateReading reading = readDateText(c.text);
        EXPECT_EQ(reading.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(reading.date, c.date) << c.text.toStdString();
    }
}

TEST(DateEntry, TheSaveWantsEightCharactersWithASlashThird) {
    struct Case {
        QString text;
        bool passes;
    };
    // The second row has nine characters, and the third has the right length but a dash where the
    // slash must be.
    const Case dates[] = {
        {"25/12/99", true},
        {"1/12/1999", false},
        {"25-12-99", false},
        {"", false},
    };
    for (const Case& c : dates)
        EXPECT_EQ(dateTextPasses(c.text), c.passes) << c.text.toStdString();
}

} // namespace
} // namespace zorb
