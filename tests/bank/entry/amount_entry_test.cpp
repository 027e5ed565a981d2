/*
 * Checks the rules for entering an amount as plain functions, without a window. cleanAmountText
 * takes out or replaces one separator per run, so settle feeds its result back in until the text
 * no longer changes, gathering what the runs report. The tables then cover both currencies, the
 * limit of 20 characters, the test for a save, the count of foreign characters, and the
 * conversions for signs and grid cells.
 */
#include "bank/currency.h"
#include "bank/entry/amount_entry.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);

// The amount box's runs until the text stays, as the box does them.
struct Settled {
    QString text;
    QStringList messages;
    // Stays empty when no run gave an equivalent, which leaves the caption as it was.
    std::optional<QString> equivalent;
    // Counts the last run too, the one that changes nothing.
    int runs = 0;
};

Settled settle(const QString& typed, bool euro) {
    Settled settled{typed, {}, std::nullopt, 0};
    for (;;) {
        const AmountCleaning run = cleanAmountText(settled.text, euro, lirePerEuro, italian);
        ++settled.runs;
        settled.messages += run.messages;
        if (run.equivalent)
            settled.equivalent = run.equivalent;
        // The only way out: a cleaning that kept changing its own result would loop here forever.
        if (run.text == settled.text)
            return settled;
        settled.text = run.text;
    }
}

const QString dot = QStringLiteral("Il punto non e' consentito su lire !");
const QString liraComma = QStringLiteral("La virgola non e' consentita su lire !");
const QString euroComma = QStringLiteral("In EURO Usa il punto NON la virgola !");

TEST(AmountEntry, CleansTheBoxOneSeparatorAtATime) {
    struct Case {
        QString typed;
        bool euro;
        QString text;
        QStringList messages;
        std::optional<QString> equivalent;
    };
    // Lire are divided by 1936.27 and shown with two decimals, with no zero before the comma. Euro
    // are multiplied and rounded down, also below zero: -12.5 gives -24203.375 and so -24204.
    // Reading stops at a second point, so 1.234.56 counts as 1.234 and gives 2389.
    const Case cases[] = {
        {"12.500", false, "12500", {dot}, "6,46"},
        {"1.234.567", false, "1234567", {dot, dot}, "637,60"},
        {"12,5", false, "125", {liraComma}, ",06"},
        {"1.2,3", false, "123", {dot, liraComma}, ",06"},
        {"100000", false, "100000", {}, "51,65"},
        {"1000", false, "1000", {}, ",52"},
        {"-100000", false, "-100000", {}, "-51,65"},
        {"-", false, "-", {}, std::nullopt}, // a zero keeps the caption
        {"", false, "", {}, std::nullopt},
        {"12k", false, "12000", {}, "6,20"},
        {"3M", false, "3000000", {}, "1549,37"},
        {"-5k", false, "-5000", {}, "-2,58"},
        {"1,234,56", true, "1.234.56", {euroComma, euroComma}, "2389"},
        {"12,50", true, "12.50", {euroComma}, "24203"},
        {"-12.5", true, "-12.5", {}, "-24204"},
        {"1.5k", true, "1.5000", {}, "2904"}, // the suffix appends zeros
        {"50", true, "50", {}, "96813"},
        {"-", true, "-", {}, "0"},
        {"-0", true, "-0", {}, "0"},
        {"abc", false, "abc", {}, std::nullopt}, // foreign characters stay
    };
    for (const Case& c : cases) {
        const Settled settled = settle(c.typed, c.euro);
        EXPECT_EQ(settled.text, c.text) << c.typed.toStdString();
        EXPECT_EQ(settled.messages, c.messages) << c.typed.toStdString();
        EXPECT_EQ(settled.equivalent, c.equivalent) << c.typed.toStdString();
    }
}

TEST(AmountEntry, LongPastesAreCutAndStillSettle) {
    const QString cut = QStringLiteral("Importo troppo lungo, max 20 caratteri !");
    const Settled digits = settle(QString(100000, QLatin1Char('9')), true);
    EXPECT_EQ(digits.text, QString(20, QLatin1Char('9')));
    EXPECT_EQ(digits.messages, QStringList{cut});
    // Beyond what a double holds exactly the equivalent is still a plain whole number.
    ASSERT_TRUE(digits.equivalent);
    // The product is about 1.936e23, a number of 24 digits.
    EXPECT_EQ(digits.equivalent->size(), 24);
    EXPECT_TRUE(std::all_of(digits.equivalent->begin(), digits.equivalent->end(),
                            [](QChar c) { return c.isDigit(); }));

    const Settled dots = settle(QString(100000, QLatin1Char('.')), false);
    EXPECT_EQ(dots.text, QString());
    // The cut gives one message and the 20 points left give one each. The first point goes in the
    // same run as the cut, so 20 runs empty the text and one more finds it settled.
    EXPECT_EQ(dots.messages.size(), 21);
    EXPECT_EQ(dots.runs, 21);

    const Settled suffix = settle(QString(19, QLatin1Char('1')) + QLatin1Char('m'), false);
    // The m stands for six zeros, but 19 digits leave room for one.
    EXPECT_EQ(suffix.text, QString(19, QLatin1Char('1')) + QLatin1Char('0'));

    // The cut counts characters, so a pair of surrogates is one and is never split.
    QString emoji;
    for (int i = 0; i < 25; ++i)
        emoji += QStringLiteral(u"😀");
    const Settled pairs = settle(emoji, false);
    EXPECT_EQ(pairs.text, emoji.first(40));
    EXPECT_EQ(foreignCharacterCount(pairs.text), 20);
}

TEST(AmountEntry, TheSaveWantsNothingOneCharacterOrANonzeroNumber) {
    struct Case {
        QString text;
        bool passes;
    };
    // An empty text or a single character passes whatever it is, even x. From two characters on,
    // the number read must not be zero, so 0 passes and 00 does not.
    const Case cases[] = {
        {"", true},     {"-", true},   {"0", true},   {"x", true},    {"12", true},
        {"-1.5", true}, {"00", false}, {"-0", false}, {"abc", false}, {"0.00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountTextPasses(c.text), c.passes) << c.text.toStdString();
}

TEST(AmountEntry, CountsForeignCharacters) {
    // Digits, the minus and the point are not foreign; a blank and a comma are, and a surrogate
    // pair counts once.
    const std::pair<QString, qsizetype> cases[] = {
        {"-1.5", 0}, {"abc", 3}, {"12a", 1}, {"1 000", 1}, {QStringLiteral(u"x😀"), 2}, {"1,5", 1},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(foreignCharacterCount(text), count) << text.toStdString();
}

TEST(AmountEntry, SignConventionsAndCellsAsAmounts) {
    // Amounts such as 1500 and -12 enter the cycle at the minus.
    const std::pair<QString, QString> cycle[] = {
        {"1500", "-"}, {"-", ""}, {"", "0"}, {"0", "-"}, {"-12", "-"},
    };
    for (const auto& [text, next] : cycle)
        EXPECT_EQ(nextSignConvention(text), next) << text.toStdString();
    // Cells use points for thousands and a comma for decimals. The points have to go before the
    // comma becomes one, or the decimal point would be lost with them.
    const std::pair<QString, QString> cells[] = {
        {"1.234.567", "1234567"},
        {"  -15,49 ", "-15.49"},
        {"1.234,56", "1234.56"},
        {"", ""},
    };
    for (const auto& [cell, amount] : cells)
        EXPECT_EQ(amountOfCell(cell), amount) << cell.toStdString();
}

} // namespace
} // namespace zorb
