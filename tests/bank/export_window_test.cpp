#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include "support/temp_dir.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

enum { amount = 4, balance = 5 };

class ExportWindowTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        window->Command13->click(); // no month separators: movement rows follow the title
        readMovements({{"01/11/26", "STIPENDIO", "2000000"},
                       {"05/11/26", "BMT COOP", "-50000"},
                       {"02/12/26", "ABBONAMENTO, RIVISTA", "-30000"},
                       {"10/12/26", "BMT ESSELUNGA", "-20001"},
                       {"12/12/26", "NOTA", "0"},
                       {"15/12/26", "RIMBORSO", " 96813"}});
    }
    // "Esporta…" answered with the file name.
    void exportTo(const QString& name) {
        QAction* found = nullptr;
        for (QAction* action : window->Grid1->actions())
            if (action->text() == QStringLiteral("Esporta…"))
                found = action;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        dialogs.expectFileChoice(name);
        messages.clear();
        found->trigger();
    }
    // The CSV's rows after its header, split at the commas (no causale here holds one
    // unquoted).
    QList<QStringList> csvRows(const QString& name) const {
        QList<QStringList> rows;
        const QStringList lines =
            QString::fromUtf8(fileBytes(name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i)
            rows.append(lines[i].split(
                QRegularExpression(QStringLiteral(",(?=(?:[^\"]*\"[^\"]*\")*[^\"]*$)"))));
        return rows;
    }
    // A grid figure ("1.234,56", "-20.001") as the CSV writes it ("1234.56", "-20001").
    static QString plain(QString shown) {
        shown.remove(QLatin1Char('.'));
        return shown.replace(QLatin1Char(','), QLatin1Char('.'));
    }
};

// From a date, in euro: the rows the grid lists, with its amounts and balances to the cent.
TEST_F(ExportWindowTest, WritesWhatTheGridListsWithItsFigures) {
    window->Label1->click(); // euro, and the register read again
    window->Text3->setText(QStringLiteral("01/12/26"));
    window->Command1->click();
    exportTo(dir.path() + QStringLiteral("/dicembre.csv"));
    EXPECT_EQ(messages, QStringList{"4 movimenti esportati in dicembre.csv"});
    const QList<QStringList> rows = csvRows(QStringLiteral("dicembre.csv"));
    ASSERT_EQ(rows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), 6);
        EXPECT_EQ(rows[i][2], plain(cell(2 + i, amount)));
        EXPECT_EQ(rows[i][4], plain(cell(2 + i, balance)));
    }
    EXPECT_EQ(rows[0][1], QStringLiteral("\"ABBONAMENTO, RIVISTA\""));
    EXPECT_EQ(rows[3],
              (QStringList{"2026-12-15", "RIMBORSO", "50.00", "96813", "1031.27", "1996812"}));
}

// A search: the movements found, summed alone, as a journal that opens with no balance.
TEST_F(ExportWindowTest, ASearchAsAJournal) {
    window->Text4->setText(QStringLiteral("bmt"));
    window->Command3->click();
    exportTo(dir.path() + QStringLiteral("/bmt.journal"));
    EXPECT_EQ(messages, QStringList{"2 movimenti esportati in bmt.journal"});
    const QString journal = QString::fromUtf8(fileBytes(QStringLiteral("bmt.journal")));
    EXPECT_TRUE(journal.startsWith("; Conto corrente conto: ricerca \"BMT\"\n"))
        << journal.toStdString();
    EXPECT_FALSE(journal.contains(QStringLiteral("Saldo iniziale")));
    EXPECT_TRUE(journal.endsWith("\n2026-11-05 (2) BMT COOP\n"
                                 "    assets:banca:conto  ITL -50000\n"
                                 "    uscite  ITL 50000\n"
                                 "\n2026-12-10 (4) BMT ESSELUNGA\n"
                                 "    assets:banca:conto  ITL -20001\n"
                                 "    uscite  ITL 20001\n"))
        << journal.toStdString();
}

TEST_F(ExportWindowTest, RefusesTheRegisterItselfAndKeepsIt) {
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    exportTo(dir.path() + QStringLiteral("/conto"));
    EXPECT_EQ(redMessages, QStringList{"Il file " + dir.path() +
                                       "/conto e' il file banca stesso, non esporto nulla !"});
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);

    // Given up in the dialog: nothing written, nothing said.
    exportTo(QString());
    EXPECT_EQ(messages, QStringList());
}

TEST_F(ExportWindowTest, WantsARegisterRead) {
    window->state.bankFileName = QStringLiteral("manca.dat");
    window->Command1->click();
    QAction* found = nullptr;
    for (QAction* action : window->Grid1->actions())
        if (action->text() == QStringLiteral("Esporta…"))
            found = action;
    ASSERT_NE(found, nullptr);
    messages.clear();
    found->trigger();
    EXPECT_EQ(messages, QStringList{"Leggi prima il conto, poi Esporta !"});
}

} // namespace
} // namespace zorb::test
