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

TEST(ExportLines, EveryRowIsWrittenPastTwentyThousandCharacters) {
    // Each row gives 100 characters: its number, tab, the causale, three tabs, CRLF.
    Rows rows(1, std::vector<QString>(6));
    QString expected;
    for (int i = 0; i < 250; ++i) {
        const QString date = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString causale(90, QLatin1Char('X'));
        rows.push_back({"", "", date, causale, "", ""});
        expected += date + QLatin1Char('\t') + causale + QStringLiteral("\t\t\t\r\n");
    }
    EXPECT_EQ(exportOf(rows), expected);
}

} // namespace
} // namespace zorb
