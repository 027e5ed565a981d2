#include "bank/bank_file.h"
#include "bank/csv_export.h"
#include "bank/currency.h"
#include "bank/export_movements.h"
#include "bank/journal_export.h"
#include "config/config_lines.h"
#include "import/statement_table.h"
#include "platform/number_format.h"

#include "support/bank_files.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// The euro the window shows for an amount in lire, without the locale's separators.
QString windowEuro(qint64 lire) {
    static const NumberFormatter euro(QStringLiteral("0.00"), QLocale::c());
    return euro(double(lire) / lirePerEuro);
}

TEST(EuroCents, AreTheWindowsOwnEuroFigures) {
    const qint64 cases[] = {0,
                            1,
                            9,
                            10,
                            -10,
                            96813,
                            -96814,
                            193627,
                            100000,
                            -30000,
                            9999999999,
                            -9999999999,
                            8925203,
                            99998LL * 9999999999LL,
                            -99998LL * 9999999999LL};
    for (const qint64 lire : cases)
        EXPECT_EQ(centsText(euroCentsOf(lire)), windowEuro(lire)) << lire;
    // Every amount around the ones a household register holds.
    for (qint64 lire = -400'000; lire <= 400'000; ++lire)
        ASSERT_EQ(centsText(euroCentsOf(lire)), windowEuro(lire)) << lire;
    EXPECT_EQ(centsText(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(centsText(123456), QStringLiteral("1234.56"));
}

TEST(CsvField, QuotesWhatWouldSplitTheField) {
    const std::pair<QString, QString> cases[] = {
        {"AFFITTO", "AFFITTO"},
        {"", ""},
        {"CAFFE, BRIOCHE", "\"CAFFE, BRIOCHE\""},
        {"IL \"BAR\"", "\"IL \"\"BAR\"\"\""},
        {"RIGA\r\nDUE", "\"RIGA\r\nDUE\""},
        {"RIGA\nDUE", "\"RIGA\nDUE\""},
        {"\"", "\"\"\"\""},
        {"CENA 50€ CITTÀ PERCHÉ", "CENA 50€ CITTÀ PERCHÉ"},
        {" BLANK ", " BLANK "},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text.toStdString();
}

ExportedMovement movement(qint64 number, const QString& causale, qint64 lire, qint64 balance) {
    return {number, QDate(2024, 3, int(number)), causale, lire, balance};
}

// Every causale a record may hold comes back from the CSV as the same cell, through the
// statement reader the import uses.
TEST(CsvText, ReadsBackAsTheSameCells) {
    ExportedRegister listed;
    const QString causali[] = {"AFFITTO",
                               "CAFFE, BRIOCHE",
                               "IL \"BAR\" \"\"",
                               "RIGA\r\nDUE",
                               "CENA 50€ CITTÀ",
                               "È;ACCENTO",
                               ",",
                               "\""};
    qint64 balance = 0;
    for (const QString& causale : causali) {
        balance -= 193627;
        listed.movements.append(movement(listed.movements.size() + 1, causale, -193627, balance));
    }
    const QString text = csvText(listed);
    EXPECT_TRUE(
        text.startsWith("Data,Causale,Importo EUR,Importo lire,Saldo EUR,Saldo lire\r\n"
                        "2024-03-01,AFFITTO,-100.00,-193627,-100.00,-193627\r\n"
                        "2024-03-02,\"CAFFE, BRIOCHE\",-100.00,-193627,-200.00,-387254\r\n"))
        << text.toStdString();
    const TableReading read = readStatementTable(text.toUtf8());
    ASSERT_EQ(read.fault, TableFault::None);
    ASSERT_EQ(read.table.rows.size(), 1 + std::size(causali));
    for (qsizetype i = 0; i < qsizetype(std::size(causali)); ++i) {
        const QStringList& cells = read.table.rows[i + 1].cells;
        ASSERT_EQ(cells.size(), 6) << i;
        EXPECT_EQ(cells[1], causali[i]) << i;
        EXPECT_EQ(cells[2], QStringLiteral("-100.00"));
        EXPECT_EQ(cells[5], QString::number(-193627 * (i + 1)));
    }
}

TEST(JournalNames, AccountsAndDescriptionsTheToolsReadAsOne) {
    const std::pair<QString, QString> files[] = {
        {"conto.dat", "conto"},   {"/home/a/Risparmi.DAT", "Risparmi"}, {"conto", "conto"},
        {"cöntoé.dat", "cöntoé"}, {"due parole.dat", "due-parole"},     {"a:b;c.dat", "a-b-c"},
        {".dat", ".dat"},         {"conto.2024.dat", "conto.2024"},
    };
    for (const auto& [file, name] : files)
        EXPECT_EQ(accountNameOfFile(file), name) << file.toStdString();
    EXPECT_EQ(accountNamePart(QStringLiteral("  ")), QStringLiteral("conto"));
    EXPECT_EQ(registerAccountOf(QStringLiteral("casa  comune")),
              QStringLiteral("assets:banca:casa--comune"));

    const std::pair<QString, QString> descriptions[] = {
        {"AFFITTO", "AFFITTO"},
        {"PANE; LATTE", "PANE, LATTE"},
        {"TAB\tA CAPO\n", "TAB A CAPO"},
        {"(12) *STELLA !", "(12) *STELLA !"}, // after the code, as the tools read them
        {"CITTÀ €  ", "CITTÀ €"},
    };
    for (const auto& [causale, description] : descriptions)
        EXPECT_EQ(journalDescription(causale), description) << causale.toStdString();
}

// "conto FILE=NAME" names an account; every reader of zorb.cfg before it took it for a
// comment, and the configuration rules still do.
TEST(JournalNames, TheAccountLineOfZorbCfg) {
    const QString text = QStringLiteral("*conto.dat\r\nconto conto.dat=casa\r\nCONTO  a=b.dat = "
                                        "viaggi \r\nconto senza uguale\r\nconto =vuoto\r\n");
    const QList<std::pair<QString, QString>> expected = {{"conto.dat", "casa"},
                                                         {"a=b.dat", "viaggi"}};
    EXPECT_EQ(accountLinesOf(text), expected);
    Configuration plain;
    plain.bankFiles = {QStringLiteral("conto.dat")};
    EXPECT_EQ(parseConfigurationText(text), plain);
}

QByteArray registerOf(const std::vector<QByteArray>& records) {
    QByteArray file = headerWithCount(newBankHeader(), qint64(records.size()) + 1);
    for (const QByteArray& r : records)
        file += r;
    return file;
}

QByteArray record(const char* key, const char* causale, const char* amount) {
    return movementRecord(key, QString::fromLatin1(causale), QString::fromLatin1(amount));
}

TEST(ExportedRegister, RefusesWhatItCannotCarryExactly) {
    const QByteArray good = record("C40102", "STIPENDIO", "1000");
    QByteArray noLineFeed = registerOf({good, good});
    noLineFeed[2 * recordLength - 1] = ' ';
    struct Case {
        const char* what;
        QByteArray file;
        QString failure;
    };
    const Case cases[] = {
        {"no header", "hello world\n",
         "Il file c.dat NON e' un file CC BANCA, non esporto nulla !"},
        {"record out of place", noLineFeed,
         "Il file c.dat ha un record non valido (n. 1), non esporto nulla !"},
        {"cut end", registerOf({good}) + "C401",
         "Il file c.dat finisce con un record incompleto, non esporto nulla !"},
        {"no such day", registerOf({good, record("C40230", "BISESTILE", "-5")}),
         "Il file c.dat ha una data che non esiste (n. 2), non esporto nulla !"},
        {"letters for digits", registerOf({record("C4AB01", "X", "-5")}),
         "Il file c.dat ha una data che non esiste (n. 1), non esporto nulla !"},
        {"not whole lire", registerOf({good, record("C40103", "MEZZA LIRA", "12.5")}),
         "Il file c.dat ha un importo non in lire intere (n. 2), non esporto nulla !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExportedRegister listed = exportedRegister(c.file, RegisterQuery{}, "c.dat");
        EXPECT_EQ(listed.failure, c.failure);
        EXPECT_TRUE(listed.movements.isEmpty());
    }
    EXPECT_EQ(exportedRegister(newBankHeader(), RegisterQuery{}, "c.dat").failure, QString());
    // From a date, the movements before it add up to the opening balance.
    RegisterQuery fromADate;
    fromADate.startKey = "C40104";
    EXPECT_EQ(exportedRegister(registerOf({record("C40103", "MEZZA LIRA", "12.5"), good}),
                               fromADate, "c.dat")
                  .failure,
              "Il file c.dat ha un importo non in lire intere (n. 1), non esporto nulla !");
}

// From a date the balance still counts every movement before it: the journal opens with it.
TEST(ExportedRegister, FromADateOpensWithTheBalanceBefore) {
    const QByteArray file =
        registerOf({record("C31231", "VECCHIO", "500000"), record("C40105", "PANE", "-3000"),
                    record("C40110", "NOTA", "0"), record("C40111", "STIPENDIO", " 96813")});
    RegisterQuery query;
    query.startKey = "C40104";
    const ExportedRegister listed = exportedRegister(file, query, "c.dat");
    ASSERT_EQ(listed.failure, QString());
    ASSERT_TRUE(listed.opening);
    EXPECT_EQ(*listed.opening, 500000);
    EXPECT_EQ(listed.openingDate, QDate(2024, 1, 4));
    const QList<ExportedMovement> expected = {{2, QDate(2024, 1, 5), "PANE", -3000, 497000},
                                              {3, QDate(2024, 1, 10), "NOTA", 0, 497000},
                                              {4, QDate(2024, 1, 11), "STIPENDIO", 96813, 593813}};
    EXPECT_EQ(listed.movements, expected);

    const QString journal = journalText(listed, "assets:banca:c", "Conto corrente c.dat");
    EXPECT_TRUE(journal.contains("account patrimonio:saldo-iniziale\n    ; type: E\n"));
    EXPECT_TRUE(journal.contains("\n2024-01-04 Saldo iniziale\n"
                                 "    assets:banca:c  ITL 500000\n"
                                 "    patrimonio:saldo-iniziale  ITL -500000\n"
                                 "\n2024-01-05 (2) PANE\n"
                                 "    assets:banca:c  ITL -3000\n"
                                 "    uscite  ITL 3000\n"
                                 "\n; 2024-01-10 (3) NOTA\n"
                                 "\n2024-01-11 (4) STIPENDIO\n"
                                 "    assets:banca:c  ITL 96813\n"
                                 "    entrate  ITL -96813\n"))
        << journal.toStdString();

    // A movement before the date filed after the first one listed would make the tools'
    // running balance differ from the grid's.
    const QByteArray unordered =
        registerOf({record("C40105", "PANE", "-3000"), record("C31231", "FUORI POSTO", "7"),
                    record("C40111", "STIPENDIO", "9")});
    EXPECT_EQ(exportedRegister(unordered, query, "c.dat").failure,
              QStringLiteral("Il file c.dat non e' in ordine di data (n. 3), non esporto nulla !"));
    // A search lists and sums only what it finds: no opening.
    query.needle = "PANE";
    query.summed = RegisterQuery::Summed::Listed;
    const ExportedRegister found = exportedRegister(file, query, "c.dat");
    EXPECT_FALSE(found.opening);
    ASSERT_EQ(found.movements.size(), 1);
    EXPECT_EQ(found.movements[0].balance, -3000);
}

} // namespace
} // namespace zorb::test
