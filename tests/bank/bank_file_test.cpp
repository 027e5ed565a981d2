#include "bank/bank_file.h"
#include "bank/register_walk.h"

#include "support/qt_print.h"

#include <QLatin1String>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorb {
namespace {

// The first character of a key holds the tens of the year: 4 to 9 for 1940 to 1999, A to D for
// 2000 to 2039. So 05/03/07 becomes A, 7, 03, 05, and a two-digit year from 40 up belongs to the
// 1900s.
TEST(DateKey, FromTheDateAndBack) {
    struct Case {
        const char* date;
        const char* key;
        int year;
    };
    const Case cases[] = {
        {"05/03/07", "A70305", 2007}, {"05/03/99", "990305", 1999}, {"31/12/19", "B91231", 2019},
        {"01/01/40", "400101", 1940}, {"05/03/26", "C60305", 2026}, {"31/12/39", "D91231", 2039},
        {"01/01/00", "A00101", 2000}, {"29/02/24", "C40229", 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(dateKeyOf(QString::fromLatin1(c.date)), QByteArray(c.key));
        EXPECT_EQ(displayDateOf(c.key), QString::fromLatin1(c.date));
        EXPECT_EQ(fullYearOf(c.key), c.year);
    }
    EXPECT_TRUE(dateKeyOf(QString()).isEmpty());
}

// The digits 0 to 3 in the tens place also mean 2000 to 2039, so 260305 and C60305 name the same
// day; dateKeyOf itself writes the letter form.
TEST(DateKey, DigitTensOfFilesWrittenBeforeMeanTheSameYears) {
    struct Case {
        const char* key;
        const char* shown;
        int year;
    };
    const Case cases[] = {
        {"391231", "31/12/39", 2039},
        {"260305", "05/03/26", 2026},
        {"070305", "05/03/07", 2007},
        {"190101", "01/01/19", 2019},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(displayDateOf(c.key), QString::fromLatin1(c.shown));
        EXPECT_EQ(fullYearOf(c.key), c.year);
    }
}

TEST(DateKey, KeysSortInTimeOrderFrom1940To2039) {
    const std::vector<std::string> inTimeOrder = {"400101", "990305", "991231", "A00101", "A70305",
                                                  "B91231", "C00101", "C60305", "C61222", "D91231"};
    for (std::size_t i = 0; i + 1 < inTimeOrder.size(); ++i) {
        const QByteArrayView earlier(inTimeOrder[i].c_str()), later(inTimeOrder[i + 1].c_str());
        EXPECT_TRUE(keyBefore(earlier, later)) << inTimeOrder[i];
        EXPECT_FALSE(keyBefore(later, earlier)) << inTimeOrder[i];
        EXPECT_LT(fullDateOf(earlier), fullDateOf(later));
    }
    EXPECT_FALSE(keyBefore("C61222", "C61222")); // a day's records are not before each other
    EXPECT_TRUE(keyBefore("", "400101"));        // no start date: nothing comes before it
    // As a signed char 0xc3 is -61 and would sort before D, which is 68.
    const char highByte[] = {char(0xc3), '6', '1', '2', '2', '2', 0};
    EXPECT_TRUE(keyBefore("D91231", highByte)); // bytes above 127 compare unsigned
}

TEST(DateKey, FullDateOnlyForRealDates) {
    EXPECT_EQ(fullDateOf("C61222"), QDate(2026, 12, 22));
    EXPECT_EQ(fullDateOf("400101"), QDate(1940, 1, 1));
    // In turn: 31 February, month 13, a key cut short, a year that is no number, a blank in the
    // month, and nothing at all.
    for (const char* key : {"C60231", "C61301", "C600", "XX0101", "C6 101", ""})
        EXPECT_FALSE(fullDateOf(key).isValid()) << key;
}

TEST(BankRecord, AmountOfTheField) {
    struct Case {
        const char* field; // columns 35 to 45
        double amount;
    };
    const Case cases[] = {
        {" 96813    \n", 96813},    {"-50000    \n", -50000},       {"          \n", 0},
        {"0         \n", 0},        {"- 5 000   \n", -5000},        {"12a45     \n", 12},
        {"abc       \n", 0},        {"9999999999\n", 9999999999.0}, {"+120      \n", 120},
        {"12.5      \n", 12.5},     {"-.5       \n", -0.5},         {"7.        \n", 7},
        {"--3       \n", 0},        {"-0        \n", -0.0},         {"1-2       \n", 1},
        {"12345678  \n", 12345678}, {"-87654321 \n", -87654321},    {"123456789 \n", 123456789},
        {"+99999999 \n", 99999999}, {"5 000     \n", 5000},         {"5         \n", 5},
        {"  -40     \n", -40},      {"300       5", 3005},          {"-7       -\n", -7},
    };
    for (const Case& c : cases) {
        const QByteArray record = QByteArray("C60305") + QByteArray(28, 'X') + c.field;
        ASSERT_EQ(record.size(), recordLength);
        EXPECT_EQ(amountOf(record), c.amount) << c.field;
        // A whole number is read as the general parse reads it, the sign of a zero included.
        EXPECT_EQ(std::signbit(amountOf(record)), std::signbit(c.amount)) << c.field;
    }
}

// The walk's balance and sums are those of doubles added movement after movement, as the read
// always added them, whether the amounts are whole lire (added as integers), a fraction written
// by hand or above what integers are used for; with every movement summed or only those listed.
TEST(RegisterWalk, AddsUpAsDoublesDoWhateverTheAmounts) {
    const std::vector<std::vector<const char*>> files = {
        {"100000", "-30000", "-0", "+5", " 96813"},
        {"1000", "12.5", "-0.25", "300", "-7"},
        {"9999999999", "-1", "99999999", "-3"},
        {"123456789", "-5 000", "1 2", "-999999999"},
    };
    for (const auto& amounts : files) {
        QByteArray file = newBankHeader();
        for (std::size_t i = 0; i < amounts.size(); ++i)
            file += movementRecord("C60101", i % 2 ? "BAR" : "AFFITTO", QLatin1String(amounts[i]));
        for (const auto summed : {RegisterQuery::Summed::Every, RegisterQuery::Summed::Listed}) {
            RegisterQuery query;
            query.needle = "BAR";
            query.summed = summed;
            double income = 0, outgoing = 0;
            std::vector<double> expected;
            for (qint64 n = 2; n <= recordCount(file.size()); ++n) {
                const QByteArrayView record = recordAt(file, n);
                const bool listed = record.contains("BAR");
                const double amount = generalAmountOf(record);
                if (summed == RegisterQuery::Summed::Every || listed) {
                    if (amount > 0)
                        income += amount;
                    else if (amount < 0)
                        outgoing += amount;
                }
                if (listed)
                    expected.push_back(income + outgoing);
            }
            std::vector<double> balances;
            const RegisterSums sums = walkRegister(
                file, query, [&](const ListedMovement& m) { balances.push_back(m.balance); });
            EXPECT_EQ(balances, expected) << amounts[0] << " " << int(summed);
            EXPECT_EQ(sums.income, income) << amounts[0];
            EXPECT_EQ(sums.outgoing, outgoing) << amounts[0];
        }
    }
}

TEST(BankRecord, MovementRecordBytes) {
    // Capitals of the typed text, and one byte per character.
    EXPECT_EQ(movementRecord("C60305", QStringLiteral("Spesa caffè"), QStringLiteral("-50000")),
              QByteArray("C60305SPESA CAFF\xc8") + QByteArray(17, ' ') + "-50000    \n");
    // 40 letters are cut to 28, while the leading blank of the amount is kept and takes one of its
    // ten columns.
    const QByteArray longOne = movementRecord("C60305", QString(40, QLatin1Char('a')), " 96813");
    EXPECT_EQ(longOne, QByteArray("C60305") + QByteArray(28, 'A') + " 96813    \n");
    EXPECT_EQ(longOne.size(), recordLength);
}

TEST(BankFile, NewHeaderAndTheSignature) {
    const QByteArray header = newBankHeader();
    EXPECT_EQ(header, QByteArray("1     I0GO") + QByteArray(34, ' ') + '\n');
    EXPECT_EQ(header.size(), 45);
    EXPECT_TRUE(isBankFile(header));
    EXPECT_EQ(recordCount(header.size()), 1);
    // The signature has the digit zero, so the letter O is refused. It must stand whole at bytes 6
    // to 9; what surrounds it does not matter.
    EXPECT_FALSE(isBankFile("1     IOGO"));
    EXPECT_FALSE(isBankFile("1     I0G"));
    EXPECT_TRUE(isBankFile("xxxxxxI0GOanything"));
}

TEST(BankFile, RecordsComeFromTheLength) {
    const QByteArray file = newBankHeader() + movementRecord("C60305", "A", "1") +
                            movementRecord("C60306", "B", "2") + "partial";
    // Three records of 45 bytes and 7 bytes over make 142, and 142 / 45 gives 3. Numbering starts
    // at 1, and the incomplete tail cannot be had as record 4.
    EXPECT_EQ(recordCount(file.size()), 3);
    EXPECT_EQ(recordAt(file, 1), newBankHeader());
    EXPECT_EQ(recordAt(file, 3).first(6), QByteArrayView("C60306"));
    EXPECT_TRUE(recordAt(file, 4).isEmpty());
    EXPECT_TRUE(recordAt(file, 0).isEmpty());
    EXPECT_EQ(recordCount(44), 0);
}

TEST(BankFile, HeaderCountIsRewrittenAndTheRestKept) {
    QByteArray header = "9     I0GO" + QByteArray("reserved") + QByteArray(26, ' ') + '\n';
    EXPECT_EQ(headerWithCount(header, 12345), "12345 I0GOreserved" + QByteArray(26, ' ') + '\n');
    EXPECT_EQ(headerWithCount(header, 2), "2     I0GOreserved" + QByteArray(26, ' ') + '\n');
    // Five old digits must not show behind a shorter count, so the rest of the field is blanked.
    header.replace(0, 5, "77777");
    EXPECT_EQ(headerWithCount(header, 3).first(6), QByteArray("3     "));
    // Past its five columns the count stays at the most they hold.
    for (const qint64 count : {99999, 100000, 100001, 1234567})
        EXPECT_EQ(headerWithCount(header, count), "99999 I0GOreserved" + QByteArray(26, ' ') + '\n')
            << count;
}

} // namespace
} // namespace zorb
