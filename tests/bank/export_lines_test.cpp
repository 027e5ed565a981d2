#include "bank/export_lines.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace zorb {
namespace {

using Rows = std::vector<std::vector<QString>>;

QString exportOf(const Rows& rows) {
    return exportText(int(rows.size()),
                      [&rows](int r, int c) { return rows[std::size_t(r)][std::size_t(c)]; });
}

TEST(ExportLines, RowsWithADateGiveTheirLastFourColumns) {
    const Rows rows = {
        {"Num", "Giorno", "Data", "Causale", "Movimento", "Saldo Scalare"},
        {"", "22/12/26", "Ore 15:07", "Elaborazione file conto", "", ""},
        {"", "", "", "   ====== Mese di Gennaio 2026 =====", "", ""},
        {"1", "Giovedi'", "01/01/26", "STIPENDIO", "100.000", "100.000"},
        {"", "", "", "TOTALE ENTRATE", "100.000", ""},
        {"", "", "", "", "", ""},
    };
    EXPECT_EQ(exportOf(rows), QStringLiteral("Ore 15:07\tElaborazione file conto\t\t\t\r\n"
                                             "01/01/26\tSTIPENDIO\t100.000\t100.000\t\r\n"));
    EXPECT_TRUE(exportOf({rows[0], rows[2], rows[5]}).isEmpty());
}

TEST(ExportLines, StopsAfterTheRowThatCrossesTwentyThousandCharacters) {
    // Each row gives 100 characters: "d", tab, 93 of causale, three tabs, CRLF.
    const QString causale(93, QLatin1Char('X'));
    Rows rows(1, std::vector<QString>(6));
    for (int i = 0; i < 250; ++i)
        rows.push_back({"", "", "d", causale, "", ""});
    EXPECT_EQ(exportOf(rows).size(), 20'000); // 200 rows reach the limit; no more follow

    rows[1][3] += QString(99, QLatin1Char('Y')); // 199 rows now stop one short of it
    const QString text = exportOf(rows);
    EXPECT_EQ(text.size(), 19'999 + 100); // the row that crosses it is kept whole
    EXPECT_TRUE(text.endsWith(causale + QStringLiteral("			\r\n")));
}

} // namespace
} // namespace zorb
