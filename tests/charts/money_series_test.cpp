#include "bank/bank_file.h"
#include "charts/money_series.h"
#include "charts/summary_lines.h"
#include "platform/win1252.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// Balances after each: 1.500.000, 1.450.000, 1.250.000, 1.170.000, 1.150.000, 2.650.000,
// 1.950.000.
const std::vector<Movement> register7 = {
    {"01/01/26", "STIPENDIO GENNAIO", "1500000"},
    {"01/01/26", "PAGAMENTO CARTA COOP", "-50000"},
    {"15/01/26", "PRELIEVO BANCOMAT", "-200000"},
    {"03/02/26", "PAGAMENTO CARTA ESSO", "-80000"},
    {"03/02/26", "PAGAMENTO  CARTA COOP", "-20000"},
    {"28/02/26", "STIPENDIO FEBBRAIO", "1500000"},
    {"10/01/27", "AFFITTO", "-700000"},
};

RegisterQuery whole() {
    return {};
}

RegisterQuery fromDate(const char* date) {
    RegisterQuery q;
    q.startKey = dateKeyOf(QString::fromLatin1(date));
    return q;
}

RegisterQuery search(const char* text, RegisterQuery::Summed summed) {
    RegisterQuery q;
    q.needle = text;
    q.summed = summed;
    return q;
}

struct Day {
    const char* date;
    double balance;
};
struct Month {
    int year, month;
    double income, outgoing, closing;
};

void expectDays(const ListedSeries& s, const std::vector<Day>& days) {
    ASSERT_EQ(s.days.size(), qsizetype(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(s.days[qsizetype(i)].day, QDate::fromString(days[i].date, "dd/MM/yyyy")) << i;
        EXPECT_EQ(s.days[qsizetype(i)].balance, days[i].balance) << days[i].date;
    }
}

void expectMonths(const ListedSeries& s, const std::vector<Month>& months) {
    ASSERT_EQ(s.months.size(), qsizetype(months.size()));
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthTotals& m = s.months[qsizetype(i)];
        EXPECT_EQ(m.month, QDate(months[i].year, months[i].month, 1)) << i;
        EXPECT_EQ(m.sums.income, months[i].income) << i;
        EXPECT_EQ(m.sums.outgoing, months[i].outgoing) << i;
        EXPECT_EQ(m.closingBalance, months[i].closing) << i;
    }
}

TEST(MoneySeries, DaysAndMonthsOfWhatTheReadListed) {
    struct Case {
        const char* what;
        RegisterQuery query;
        std::vector<Day> days;
        std::vector<Month> months;
    };
    const Case cases[] = {
        {"the whole register",
         whole(),
         {{"01/01/2026", 1450000},
          {"15/01/2026", 1250000},
          {"03/02/2026", 1150000},
          {"28/02/2026", 2650000},
          {"10/01/2027", 1950000}},
         {{2026, 1, 1500000, -250000, 1250000},
          {2026, 2, 1500000, -100000, 2650000},
          {2027, 1, 0, -700000, 1950000}}},
        {"from a date: the balance still counted from the first movement",
         fromDate("03/02/26"),
         {{"03/02/2026", 1150000}, {"28/02/2026", 2650000}, {"10/01/2027", 1950000}},
         {{2026, 2, 1500000, -100000, 2650000}, {2027, 1, 0, -700000, 1950000}}},
        // The stored double blank is not the text searched for.
        {"a search summing what it found",
         search("PAGAMENTO CARTA", RegisterQuery::Summed::Listed),
         {{"01/01/2026", -50000}, {"03/02/2026", -130000}},
         {{2026, 1, 0, -50000, -50000}, {2026, 2, 0, -80000, -130000}}},
        {"a search that lists only: no balance, the months still add up",
         search("STIPENDIO", RegisterQuery::Summed::None),
         {{"01/01/2026", 0}, {"28/02/2026", 0}},
         {{2026, 1, 1500000, 0, 0}, {2026, 2, 1500000, 0, 0}}},
        {"a search that found nothing", search("NIENTE", RegisterQuery::Summed::Listed), {}, {}},
        {"from a date past the last movement", fromDate("01/01/30"), {}, {}},
    };
    const QByteArray file = bankFileOf(register7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ListedSeries s = listedSeries(file, c.query);
        expectDays(s, c.days);
        expectMonths(s, c.months);
        EXPECT_EQ(s.undated, 0);
    }
}

TEST(MoneySeries, AFileOutOfDateOrderDrawsInTimeOrderAndUndatedMovementsAreCounted) {
    QByteArray file = bankFileOf({{"10/02/26", "A", "100"},
                                  {"05/01/26", "B", "-30"},
                                  {"10/02/26", "C", "5"},
                                  {"01/02/26", "D", "1"}});
    file.replace(4 * recordLength, dateKeyLength, "B63102"); // 31/02/26 is no day
    const ListedSeries s = listedSeries(file, whole());
    expectDays(s, {{"05/01/2026", 70}, {"10/02/2026", 75}});
    expectMonths(s, {{2026, 1, 0, -30, 70}, {2026, 2, 105, 0, 75}});
    EXPECT_EQ(s.undated, 1);
}

TEST(MoneySeries, AmountsNearTheRecordsLimitAddUpToTheLira) {
    const std::vector<Movement> big = {
        {"01/01/26", "X", "999999999"},  {"02/01/26", "X", "999999999"},
        {"02/01/26", "X", "999999999"},  {"03/01/26", "Y", "-999999999"},
        {"03/02/26", "Y", "-999999999"},
    };
    const ListedSeries s = listedSeries(bankFileOf(big), whole());
    expectDays(s, {{"01/01/2026", 999999999},
                   {"02/01/2026", 2999999997},
                   {"03/01/2026", 1999999998},
                   {"03/02/2026", 999999999}});
    const QList<SummaryRow> rows = summaryRows(s.months);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(summaryCells(rows[0], false),
              (QStringList{"Gennaio 2026", "2.999.999.997", "-999.999.999", "1.999.999.998",
                           "1.999.999.998"}));
    EXPECT_EQ(summaryCells(rows[3], false),
              (QStringList{"Tutto il periodo", "2.999.999.997", "-1.999.999.998", "999.999.999",
                           "999.999.999"}));
}

TEST(SummaryRows, MonthsThenYearsThenTheWholePeriod) {
    const QList<SummaryRow> rows = summaryRows(listedSeries(bankFileOf(register7), whole()).months);
    const QList<QStringList> expected = {
        {"Gennaio 2026", "1.500.000", "-250.000", "1.250.000", "1.250.000"},
        {"Febbraio 2026", "1.500.000", "-100.000", "1.400.000", "2.650.000"},
        {"Gennaio 2027", "0", "-700.000", "-700.000", "1.950.000"},
        {"Anno 2026", "3.000.000", "-350.000", "2.650.000", "2.650.000"},
        {"Anno 2027", "0", "-700.000", "-700.000", "1.950.000"},
        {"Tutto il periodo", "3.000.000", "-1.050.000", "1.950.000", "1.950.000"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(summaryCells(rows[i], false), expected[i]) << i;
    EXPECT_EQ(rows[3].kind, SummaryRow::Kind::Year);
    EXPECT_EQ(rows[5].kind, SummaryRow::Kind::Whole);
    EXPECT_EQ(summaryCells(rows[5], true),
              (QStringList{"Tutto il periodo", "1.549,37", "-542,28", "1.007,09", "1.007,09"}));
    EXPECT_TRUE(summaryRows({}).isEmpty());
}

TEST(SummaryRows, PrintedLinesAndTheSpreadsheetText) {
    EXPECT_EQ(summaryHeadingLine(), QStringLiteral("  Periodo                 Entrate       Uscite"
                                                   "        Netto        Saldo"));
    const QString line = summaryLine({"Gennaio 2026", "1.500.000", "-250.000", "1.250.000", "1"});
    EXPECT_EQ(line, QStringLiteral("  Gennaio 2026          1.500.000     -250.000    1.250.000"
                                   "            1"));
    EXPECT_EQ(line.size(), 72);
    EXPECT_EQ(summaryExportText("T", {{"a", "1"}, {"b", "2"}}),
              QStringLiteral("T\t\r\na\t1\t\r\nb\t2\t\r\n"));
}

TEST(SpendingGroups, TheFirstTwoWordsOfTheCausale) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"PAGAMENTO CARTA COOP", "PAGAMENTO CARTA"},
        {"  PRELIEVO   BANCOMAT  VIA ROMA", "PRELIEVO BANCOMAT"},
        {"AFFITTO", "AFFITTO"},
        {"affitto casa", "AFFITTO CASA"},
        {"caff\xe8 bar", "CAFF\xc3\x88 BAR"},
        {"", "(senza causale)"},
        {QByteArray(28, ' '), "(senza causale)"},
        {"X", "X"},
    };
    for (const auto& [causale, group] : cases)
        EXPECT_EQ(spendingGroupOf(causale), QString::fromUtf8(group)) << causale.constData();
}

TEST(SpendingGroups, OutgoingByGroupLargestFirstWithCountSumAndShare) {
    struct Case {
        const char* what;
        RegisterQuery query;
        double total;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"the whole register",
         whole(),
         -1050000,
         {{"AFFITTO", "1", "-700.000", "66,7%"},
          {"PRELIEVO BANCOMAT", "1", "-200.000", "19,0%"},
          {"PAGAMENTO CARTA", "3", "-150.000", "14,3%"}}},
        {"from a date",
         fromDate("15/01/26"),
         -1000000,
         {{"AFFITTO", "1", "-700.000", "70,0%"},
          {"PRELIEVO BANCOMAT", "1", "-200.000", "20,0%"},
          {"PAGAMENTO CARTA", "2", "-100.000", "10,0%"}}},
        {"after a search",
         search("CARTA", RegisterQuery::Summed::Listed),
         -150000,
         {{"PAGAMENTO CARTA", "3", "-150.000", "100,0%"}}},
        {"a search that found only income",
         search("STIPENDIO", RegisterQuery::Summed::Listed),
         0,
         {}},
    };
    const QByteArray file = bankFileOf(register7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double total = 1;
        const QList<SpendingGroup> groups = spendingGroups(file, c.query, &total);
        EXPECT_EQ(total, c.total);
        QList<QStringList> rows;
        for (const SpendingGroup& g : groups)
            rows.append(groupCells(g, total, false));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SpendingGroups, EqualSumsGoByTheirWordsAndASumNearTheLimitStaysWhole) {
    const std::vector<Movement> movements = {
        {"01/01/26", "ZETA", "-5"},
        {"01/01/26", "ALFA", "-5"},
        {"01/01/26", "GRANDE SPESA", "-999999999"},
        {"01/01/26", "GRANDE SPESA", "-999999999"},
    };
    const QList<SpendingGroup> groups = spendingGroups(bankFileOf(movements), whole());
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].words, "GRANDE SPESA");
    EXPECT_EQ(groups[0].outgoing, -1999999998);
    EXPECT_EQ(groups[1].words, "ALFA");
    EXPECT_EQ(groups[2].words, "ZETA");
    EXPECT_EQ(shareText(1, 3), "33,3%");
    EXPECT_EQ(shareText(0, 0), "0,0%");
}

} // namespace
} // namespace zorb::test
