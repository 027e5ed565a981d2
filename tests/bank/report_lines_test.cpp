#include "bank/italian_names.h"
#include "bank/report_lines.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(ReportLines, AmountsInLireAndInEuro) {
    struct Case {
        double lire;
        bool euro;
        const char* shown;
    };
    // Amounts are given in lire even when euro is asked for: 100000 / 1936.27 is 51.6457, shown as
    // 51,65. The row -96813 comes to -49.9997 and has to round to -50,00.
    const Case cases[] = {
        {100000, false, "100.000"},    {-30000, false, "-30.000"},
        {70000, false, "70.000"},      {0, false, "0"},
        {1234567, false, "1.234.567"}, {100000, true, "51,65"},
        {-30000, true, "-15,49"},      {70000, true, "36,15"},
        {775, true, "0,40"},           {0, true, "0,00"},
        {-96813, true, "-50,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountText(c.lire, c.euro), QString::fromLatin1(c.shown)) << c.lire;
}

TEST(ReportLines, TotalsLine) {
    const TotalsTexts lire = totalsTexts(100000, -30000, false);
    EXPECT_EQ(lire.income, QStringLiteral("100.000"));
    EXPECT_EQ(lire.outgoing, QStringLiteral("-30.000"));
    EXPECT_EQ(lire.balance, QStringLiteral("70.000"));
    // The labels take 9, 8 and 8 characters and each amount is right-aligned in 16: 9 + 16 + 8 +
    // 16 + 8 + 16 = 73. Hence the slices below start at 9, 33 and 57.
    const QString line = totalsLine(lire);
    ASSERT_EQ(line.size(), 73);
    EXPECT_EQ(line, QStringLiteral("  Entrate         100.000  Uscite         -30.000   Saldo"
                                   "          70.000"));
    EXPECT_EQ(line.mid(9, 16).trimmed(), lire.income);
    EXPECT_EQ(line.mid(33, 16).trimmed(), lire.outgoing);
    EXPECT_EQ(line.mid(57).trimmed(), lire.balance);

    // Under one euro the balance has no zero before the comma; the totals do.
    const TotalsTexts euro = totalsTexts(775, 0, true);
    EXPECT_EQ(euro.income, QStringLiteral("0,40"));
    EXPECT_EQ(euro.outgoing, QStringLiteral("0,00"));
    EXPECT_EQ(euro.balance, QStringLiteral(",40"));
    // The balance is converted from the lire sum, 70000. Subtracting the rounded texts instead,
    // 15,49 from 51,65, would give 36,16.
    EXPECT_EQ(totalsTexts(100000, -30000, true).balance, QStringLiteral("36,15"));
}

TEST(ReportLines, MovementLineColumns) {
    const QString causale = QStringLiteral("STIPENDIO").leftJustified(28);
    const QString prefix = linePrefix(7, QStringLiteral("05/03/26"));
    EXPECT_EQ(prefix, QStringLiteral("     7 05/03/26"));
    // The 15-character prefix and a blank come first, then the causale in 28 from index 16, and
    // two right-aligned amounts, 13 wide from 44 and 16 wide from 57.
    const QString line = movementLine(prefix, causale, "1.234.567", "-12.345.678");
    ASSERT_EQ(line.size(), 73);
    EXPECT_EQ(line.left(15), prefix);
    EXPECT_EQ(line.mid(16, 28), causale);
    EXPECT_EQ(line.mid(44, 13), QStringLiteral("    1.234.567"));
    EXPECT_EQ(line.mid(57), QStringLiteral("     -12.345.678"));
    EXPECT_EQ(linePrefix(123456, "01/01/40"), QStringLiteral("123456 01/01/40"));
    // The number is padded to six places but not cut, so a seventh digit pushes the date one
    // column right.
    EXPECT_EQ(linePrefix(1234567, "01/01/40"), QStringLiteral("1234567 01/01/40"));
}

TEST(ReportLines, FixedLines) {
    EXPECT_EQ(ruleLine(), QLatin1Char(' ') + QString(72, QLatin1Char('=')));
    const QString heading = headingLine();
    ASSERT_EQ(heading.size(), 73);
    // Start index plus length gives the column, counted from 1, where a word ends. Movimento and
    // Scalare end at 57 and 73, exactly where the right-aligned amounts of a movement line end.
    for (const auto& [word, lastColumn] :
         {std::pair{"Num", 5}, {"Data", 13}, {"Causale", 33}, {"Movimento", 57}, {"Scalare", 73}})
        EXPECT_EQ(heading.indexOf(QLatin1String(word)) + qsizetype(strlen(word)), lastColumn)
            << word;
    EXPECT_EQ(separatorText(QStringLiteral("Gennaio"), 2026),
              QStringLiteral("   ====== Mese di Gennaio 2026 ====="));
    EXPECT_EQ(notBankFileLine(QStringLiteral("note.txt")),
              QStringLiteral("   ATTENZIONE il FILE note.txt NON e' UN FILE CC BANCA !"));
}

TEST(ReportLines, TitleOfAReadOrASearch) {
    struct Case {
        const char* search;
        const char* dateBox;
        const char* title;
    };
    // The search text is trimmed, and a date box holding an incomplete date, such as 01/02/2, adds
    // nothing to the title.
    const Case cases[] = {
        {"", "", "  Elaborazione file conto"},
        {"", "01/02/26", "  Elaborazione file conto dal 01/02/26"},
        {"", "01/02/2", "  Elaborazione file conto"},
        {" BMT ", "", "  Ricerca BMT su conto"},
        {"AB", "01/02/26", "  Ricerca AB su conto dal 01/02/26"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleLine(QStringLiteral("conto"), QString::fromLatin1(c.search),
                            QString::fromLatin1(c.dateBox)),
                  QString::fromLatin1(c.title));
}

TEST(ReportLines, PrintedLinesAndTheFontLine) {
    struct Case {
        const char* text;
        QStringList lines;
    };
    // CR LF, a lone LF and a lone CR each count as one line break. A break at the very end leaves
    // an empty last line, and empty text is still one line.
    const Case cases[] = {
        {"", {""}},
        {"one line", {"one line"}},
        {"   header\r\n     1 movement", {"   header", "     1 movement"}},
        {"Ricerca stringa: A\r\n\r\nA1\r\nA2\r\n", {"Ricerca stringa: A", "", "A1", "A2", ""}},
        {"*conto\n>note.txt\rend", {"*conto", ">note.txt", "end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printedLines(QString::fromLatin1(c.text)), c.lines) << c.text;
    EXPECT_EQ(printerFontLine(QStringLiteral("courier new"), 12),
              QStringLiteral("Font courier new 12"));
}

TEST(ItalianNames, WeekdaysAndMonths) {
    EXPECT_EQ(italianName(QStringLiteral("Monday")), QStringLiteral("Lunedi'"));
    EXPECT_EQ(italianName(QStringLiteral("Sunday")), QStringLiteral("Domenica"));
    EXPECT_EQ(italianName(QStringLiteral("May")), QStringLiteral("Maggio"));
    // A name that is already Italian comes back unchanged.
    EXPECT_EQ(italianName(QStringLiteral("Lunedi'")), QStringLiteral("Lunedi'"));
    EXPECT_EQ(italianWeekdayName(QDate(2026, 12, 22)), QStringLiteral("Martedi'"));
    EXPECT_EQ(italianWeekdayName(QDate(2026, 12, 27)), QStringLiteral("Domenica"));
    EXPECT_EQ(italianMonthName(QDate(2026, 2, 1)), QStringLiteral("Febbraio"));
    EXPECT_EQ(italianMonthName(QDate(2026, 12, 1)), QStringLiteral("Dicembre"));
    EXPECT_TRUE(italianWeekdayName(QDate()).isEmpty());
}

} // namespace
} // namespace zorb
