/*
 * Checks the text rules behind dialling and the call log as plain functions, without a window or a
 * modem. The dialling half goes from picked text to digits, prefix, modem command or tel URL. The
 * log half builds a line out of stamp, duration and entry, then takes such a line apart again.
 * Most checks run over a table and print the input of the row that fails.
 */
#include "phone/call_log_lines.h"
#include "phone/dial_rules.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(DialRules, DigitsOfASelectionInTheirOrder) {
    EXPECT_EQ(digitsOf(QStringLiteral("12-345 67 (casa)")), QStringLiteral("1234567"));
    EXPECT_EQ(digitsOf(QStringLiteral("tel. +39 06/1234")), QStringLiteral("39061234"));
    EXPECT_EQ(digitsOf(QStringLiteral("Rossi")), QString());
    // Digits of other scripts are not dialable.
    EXPECT_EQ(digitsOf(QStringLiteral("١٢3")), QStringLiteral("3"));
}

// A prefix counts as present when the number starts with it. In "0612*67#" it stands at the end,
// so it is still added and the result holds it twice; an empty number gives the prefix alone.
TEST(DialRules, APrefixGoesInFrontOnce) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0612345678", "*67#", "*67#0612345678"},
        {"*67#0612345678", "*67#", "*67#0612345678"},
        {"", "*67#", "*67#"},
        {"0612345678", "", "0612345678"},
        {"0612*67#", "*67#", "*67#0612*67#"},
    };
    for (const auto& [number, prefix, result] : cases)
        EXPECT_EQ(withPrefix(QString::fromLatin1(number), QString::fromLatin1(prefix)),
                  QString::fromLatin1(result))
            << number << " " << prefix;
}

TEST(DialRules, TheDialCommandCarriesNoControlCharacter) {
    EXPECT_EQ(dialCommand(QStringLiteral("*67#0612345678")), QByteArray("atdt*67#0612345678\r\n"));
    // The carriage return, line feed, \x01 and tab are taken out while the blank between 2 and 3
    // stays, so the one line end in the command is the one added after the number.
    EXPECT_EQ(dialCommand(QStringLiteral("061\r\nath\x01\t2 3")), QByteArray("atdt061ath2 3\r\n"));
    EXPECT_EQ(dialCommand(QStringLiteral("0,,1;")), QByteArray("atdt0,,1;\r\n"));
    EXPECT_EQ(modemResetCommand(), QByteArray("atz0\r\n"));
}

TEST(DialRules, OnlyTelIsTheDesktopsTelephone) {
    for (const char* port : {"tel", "TEL", "Tel"})
        EXPECT_TRUE(isTelephonePort(QString::fromLatin1(port))) << port;
    for (const char* port : {"", "1", "/dev/ttyUSB0", "tel:", " tel", "tel1", "/dev/tel"})
        EXPECT_FALSE(isTelephonePort(QString::fromLatin1(port))) << port;
}

// Digits and stars pass, a hash is written as %23 and a plus is kept at the front alone. For
// "//evil.example/06?x=1#2" what is left is 06, 1, # and 2, hence 061%232.
TEST(DialRules, TheTelUrlHoldsOnlyWhatANumberMayHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"0612345678", "tel:0612345678"},
        {"*67#0612345678", "tel:*67%230612345678"},
        {"+39 06 1234-5678", "tel:+390612345678"},
        {"0039+06(123).45", "tel:00390612345"},
        {"06\r\nath1\t2", "tel:0612"},
        // Nothing in the box can make it another URL or add a part to it.
        {"javascript:alert(1)", "tel:1"},
        {"//evil.example/06?x=1#2", "tel:061%232"},
        {"%2F06;phone-context=3", "tel:2063"},
        {"tel:06@host", "tel:06"},
        {"\u0661\u06623", "tel:3"},
    };
    for (const auto& [number, url] : cases) {
        const QUrl made = telephoneUrl(QString::fromUtf8(number));
        EXPECT_EQ(made.toString(QUrl::FullyEncoded), QString::fromLatin1(url)) << number;
        EXPECT_EQ(made.scheme(), QStringLiteral("tel")) << number;
        // An unescaped hash would start a fragment and cut the number short there, so the parts
        // are checked as well as the text.
        EXPECT_FALSE(made.hasQuery() || made.hasFragment() || !made.host().isEmpty()) << number;
    }
    // Without a digit there is no URL at all, not even a bare "tel:"; a lone plus is not enough.
    for (const char* number : {"", "abc", "+", "- ()"})
        EXPECT_TRUE(telephoneUrl(QString::fromLatin1(number)).isEmpty()) << number;
}

// Three letters, a blank, eight for the date, a blank, five for the time and a last blank make 19.
// Seconds are cut, not rounded: 14:22:59 stays 14:22.
TEST(CallLogLines, TheDialStampHasNineteenCharacters) {
    const std::pair<QDateTime, const char*> cases[] = {
        {QDateTime(QDate(2001, 3, 5), QTime(14, 22, 59)), "Mon 05/03/01 14:22 "},
        {QDateTime(QDate(2026, 12, 27), QTime(0, 0)), "Sun 27/12/26 00:00 "},
        {QDateTime(QDate(1999, 1, 2), QTime(23, 59, 1)), "Sat 02/01/99 23:59 "},
    };
    for (const auto& [when, stamp] : cases) {
        EXPECT_EQ(dialStamp(when), QString::fromLatin1(stamp));
        EXPECT_EQ(dialStamp(when).size(), 19);
    }
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 02:05; 90061 are 25 hours and 61
// seconds, shown as 01:01. A negative duration counts as zero.
TEST(CallLogLines, DurationDropsWholeHours) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00"},    {155, "02:35"}, {3599, "59:59"},  {3600, "00:00"},
        {3725, "02:05"}, {-5, "00:00"},  {90061, "01:01"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(callDuration(seconds), QString::fromLatin1(shown)) << seconds;
}

// The number is left out when the text box already starts with it. Found later in the text, or
// there without its *67# prefix, it is still put in front. The 155 seconds give the 02:35.
TEST(CallLogLines, TheEntryHoldsTheNumberOnce) {
    const QString stamp = QStringLiteral("Mon 05/03/01 14:22 ");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0612345678", "0612345678 Rossi Mario", "0612345678 Rossi Mario"},
        {"0612345678", "Rossi Mario 0612345678", "0612345678 Rossi Mario 0612345678"},
        {"0612345678", "", "0612345678 "},
        {"*67#0612345678", "0612345678 Rossi", "*67#0612345678 0612345678 Rossi"},
    };
    for (const auto& [number, textBox, entry] : cases)
        EXPECT_EQ(
            loggedCallLine(stamp, 155, QString::fromLatin1(number), QString::fromLatin1(textBox)),
            stamp + QStringLiteral("02:35 ") + QString::fromLatin1(entry));
}

// The stamp's 19 characters, five of duration and a blank put the number at offset 25. It runs to
// the next blank, while the entry is all the text from that offset, number included. A line with
// nothing past it gives two empty strings.
TEST(CallLogLines, ALoggedCallGivesItsNumberAndEntry) {
    struct Case {
        const char* line;
        const char* number;
        const char* textBox;
    };
    const Case cases[] = {
        {"Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario", "0612345678", "0612345678 Rossi Mario"},
        {"Mon 05/03/01 14:22 02:35 0612345678 ", "0612345678", "0612345678 "},
        // No blank after the number: all of the rest is the number.
        {"Mon 05/03/01 14:22 02:35 0612345678", "0612345678", "0612345678"},
        {"Mon 05/03/01 14:22 02:35 ", "", ""},
        {"short line", "", ""},
    };
    for (const Case& c : cases) {
        const LoggedCall call = loggedCallOf(QString::fromLatin1(c.line));
        EXPECT_EQ(call.number, QString::fromLatin1(c.number)) << c.line;
        EXPECT_EQ(call.textBox, QString::fromLatin1(c.textBox)) << c.line;
    }
}

} // namespace
} // namespace zorb
