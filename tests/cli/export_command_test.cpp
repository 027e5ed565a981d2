#include "bank/bank_file.h"
#include "bank/currency.h"
#include "bank/register_walk.h"
#include "platform/number_format.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

namespace zorb::test {
namespace {

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

ProgramRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

ProgramRun zorb(const QStringList& arguments) {
    return run(QStringLiteral(ZORB_PROGRAM), arguments);
}

// The tools are part of what this test needs: without them it fails (./test installs them).
QString tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(path.isEmpty()) << name << " is not installed (scripts/setup.sh installs it)";
    return path;
}

// A tool's run on the journal, which must say nothing on standard error.
QString toolOutput(const char* name, const QStringList& arguments) {
    const ProgramRun r = run(tool(name), arguments);
    EXPECT_EQ(r.exitCode, 0) << name << ' ' << arguments.join(' ').toStdString();
    EXPECT_EQ(r.err, QString()) << name << ' ' << arguments.join(' ').toStdString();
    return QString::fromUtf8(r.out);
}

QString captured(const QString& text, const char* pattern) {
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(text);
    EXPECT_TRUE(match.hasMatch()) << pattern << " in " << text.toStdString();
    return match.captured(1);
}

struct OurFigures {
    qint64 transactions = 0; // movements that are not notes
    qint64 lire = 0;
    QString euro; // as the window shows the balance, without separators
};

OurFigures oursOf(const QByteArray& file) {
    OurFigures ours;
    const RegisterSums sums = walkRegister(file, RegisterQuery{}, [&](const ListedMovement& m) {
        if (m.amount != 0)
            ++ours.transactions;
    });
    ours.lire = qint64(sums.balance());
    ours.euro = NumberFormatter(QStringLiteral("0.00"), QLocale::c())(sums.balance() / lirePerEuro);
    return ours;
}

// Both tools read the journal without a word, hold as many transactions and come to our
// balance, to the lira and, through the price, to the euro cent.
void checkWithTheTools(const QString& journal, const QString& account, const OurFigures& ours) {
    toolOutput("hledger", {"-f", journal, "check", "--strict", "ordereddates"});
    const QString hledgerPrint = toolOutput("hledger", {"-f", journal, "print"});
    EXPECT_EQ(hledgerPrint.count(QRegularExpression(QStringLiteral("(^|\n)\\d{4}-\\d\\d-\\d\\d "))),
              ours.transactions);
    const QString ledgerPrint =
        toolOutput("ledger", {"-f", journal, "--strict", "--pedantic", "print"});
    EXPECT_EQ(ledgerPrint.count(QRegularExpression(QStringLiteral("(^|\n)\\d{4}/\\d\\d/\\d\\d "))),
              ours.transactions);

    const QString lire = QString::number(ours.lire);
    EXPECT_EQ(
        captured(toolOutput("hledger", {"-f", journal, "bal", account, "-N"}), R"(ITL (-?\d+))"),
        lire);
    EXPECT_EQ(
        captured(toolOutput("ledger", {"-f", journal, "--strict", "--pedantic", "bal", account}),
                 R"(ITL (-?\d+))"),
        lire);
    EXPECT_EQ(captured(toolOutput("hledger", {"-f", journal, "bal", account, "-N", "-X", "EUR"}),
                       R"(EUR (-?\d+\.\d\d))"),
              ours.euro);
    EXPECT_EQ(captured(toolOutput("ledger", {"-f", journal, "--strict", "--pedantic", "bal",
                                             account, "-X", "EUR"}),
                       R"(EUR (-?\d+\.\d\d))"),
              ours.euro);
}

class ExportCommand : public ::testing::Test {
protected:
    TempDir dir;
};

// Causali with what the journal gives a meaning to, a note, amounts to the record's ten
// characters, and an account named in zorb.cfg.
TEST_F(ExportCommand, HledgerAndLedgerAgreeWithTheRegister) {
    const QByteArray file = bankFileOf({
        {"01/01/40", "APERTURA", "9999999999"},
        {"15/06/99", "PANE; LATTE", "-12500"},
        {"15/06/99", "(12) ASSEGNO", "-1000000"},
        {"16/06/99", "*STELLA !PUNTO", "-1"},
        {"01/01/02", "SCADENZA BOLLO", "0"},
        {"02/01/02", "CITTÀ € PERCHÉ", " 96813"},
        {"31/12/39", "ULTIMO", "-999999999"},
    });
    dir.write(QStringLiteral("conto.dat"), file);
    dir.write(QStringLiteral("zorb.cfg"), "*conto.dat\r\nconto conto.dat=casa comune\r\n");
    const ProgramRun exported = zorb({"--export", "journal", "conto.dat"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "7 movimenti esportati in conto.journal\n");
    const QString journal = QString::fromUtf8(fileBytes(QStringLiteral("conto.journal")));
    EXPECT_TRUE(journal.contains("\n; 2002-01-01 (5) SCADENZA BOLLO\n")) << journal.toStdString();
    EXPECT_TRUE(journal.contains("\n1999-06-15 (2) PANE, LATTE\n")) << journal.toStdString();
    checkWithTheTools(QStringLiteral("conto.journal"), QStringLiteral("assets:banca:casa-comune"),
                      oursOf(file));
    // The description as the tools read it.
    const QString payees =
        toolOutput("ledger", {"-f", "conto.journal", "--strict", "--pedantic", "reg", "uscite",
                              "--format", "%(code)|%(payee)\n"});
    EXPECT_EQ(payees,
              QStringLiteral("2|PANE, LATTE\n3|(12) ASSEGNO\n4|*STELLA !PUNTO\n7|ULTIMO\n"));
}

TEST_F(ExportCommand, TheDemoToo) {
    for (const char* name : {"conto.dat", "zorb.cfg"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORB_DEMO_DIR "/") + name, name));
    const ProgramRun exported = zorb({"--export", "journal", "conto.dat", "demo.journal"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    checkWithTheTools(QStringLiteral("demo.journal"), QStringLiteral("assets:banca:conto"),
                      oursOf(fileBytes(QStringLiteral("conto.dat"))));
}

// The record of a movement as a register reads it: the day, the causale and the amount.
std::vector<QByteArray> movementsOf(const QByteArray& file) {
    std::vector<QByteArray> movements;
    walkRegister(file, RegisterQuery{}, [&](const ListedMovement& m) {
        movements.push_back(m.record.first(dateKeyLength + causaleLength).toByteArray() + ' ' +
                            QByteArray::number(qint64(m.amount)));
    });
    return movements;
}

// The import reads the CSV back into the same movements: the euro column, to the cent, holds
// every amount saved in euro (a lira amount typed in lire may lie between two cents: the lire
// column keeps it).
TEST_F(ExportCommand, TheCsvImportsBackIntoTheSameMovements) {
    const QByteArray demo = fileBytes(QStringLiteral(ZORB_DEMO_DIR "/conto.dat"));
    const QByteArray fixture = bankFileOf({
        typedInEuro("01/02/24", "CAFFE, BRIOCHE", "-2.40"),
        typedInEuro("01/02/24", "IL \"BAR\"", "-1"),
        typedInEuro("03/02/24", "CENA € CITTÀ", "-55.55"),
        typedInEuro("04/02/24", "STIPENDIO", "1850.10"),
        typedInEuro("04/02/24", "STIPENDIO", "1850.10"),
    });
    for (const QByteArray& file : {fixture, demo}) {
        dir.write(QStringLiteral("conto.dat"), file);
        QFile::remove(QStringLiteral("nuovo.dat"));
        const ProgramRun exported = zorb({"--export", "csv", "conto.dat"});
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        const ProgramRun imported = zorb({"--import", "conto.csv", "--into", "nuovo.dat"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        EXPECT_EQ(movementsOf(fileBytes(QStringLiteral("nuovo.dat"))), movementsOf(file));
    }
}

TEST_F(ExportCommand, NamesStandardOutputAndAnOldExport) {
    dir.write(QStringLiteral("conto.dat"), bankFileOf({{"01/01/24", "UNO", "1000"}}));
    const ProgramRun toOut = zorb({"--export", "csv", "conto.dat", "-"});
    ASSERT_EQ(toOut.exitCode, 0) << toOut.err.toStdString();
    EXPECT_EQ(toOut.out, "Data,Causale,Importo EUR,Importo lire,Saldo EUR,Saldo lire\r\n"
                         "2024-01-01,UNO,0.52,1000,0.52,1000\r\n");
    EXPECT_FALSE(QFile::exists(QStringLiteral("conto.csv")));

    dir.write(QStringLiteral("vecchio.csv"), "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("vecchio.csv"), QStringLiteral("link.csv")));
    const ProgramRun replaced = zorb({"--export", "csv", "conto.dat", "link.csv"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("vecchio.csv")), toOut.out);
    EXPECT_TRUE(QFileInfo(QStringLiteral("link.csv")).isSymLink());
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
}

TEST_F(ExportCommand, RefusesToWriteOverTheRegisterOrAFolder) {
    const QByteArray file = bankFileOf({{"01/01/24", "UNO", "1000"}});
    dir.write(QStringLiteral("conto.dat"), file);
    dir.write(QStringLiteral("altro.dat"), file);
    dir.write(QStringLiteral("note.txt"), "not a register\r\n");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
    ASSERT_TRUE(QFile::link(QStringLiteral("conto.dat"), QStringLiteral("link.dat")));
    ASSERT_EQ(::link("conto.dat", "stesso.dat"), 0);
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("conto.dat"));
    struct Case {
        QStringList arguments;
        int exitCode;
        QString err;
    };
    const QString itself = QStringLiteral(" e' il file banca stesso, non esporto nulla !\n");
    const Case cases[] = {
        {{"--export", "csv", "conto.dat", "conto.dat"}, 1, "Il file conto.dat" + itself},
        {{"--export", "csv", "conto.dat", "link.dat"}, 1, "Il file link.dat" + itself},
        {{"--export", "journal", "conto.dat", "stesso.dat"}, 1, "Il file stesso.dat" + itself},
        {{"--export", "csv", "conto.dat", "cartella/../conto.dat"},
         1,
         "Il file cartella/../conto.dat" + itself},
        {{"--export", "csv", "conto.dat", absolute}, 1, "Il file " + absolute + itself},
        {{"--export", "csv", "conto.dat", "altro.dat"},
         1,
         "Il file altro.dat e' un file CC BANCA, non lo sostituisco, non esporto nulla !\n"},
        {{"--export", "csv", "conto.dat", "cartella"},
         1,
         "Il nome cartella e' quello di una cartella, non esporto nulla !\n"},
        {{"--export", "csv", "note.txt"},
         1,
         "Il file note.txt NON e' un file CC BANCA, non esporto nulla !\n"},
        {{"--export", "csv", "CONTO.DAT"},
         1,
         "Il file CONTO.DAT non esiste, forse intendevi conto.dat ?\n"},
        {{"--export", "csv"},
         2,
         "zorb: --export vuole il formato (journal o csv) e il file banca (zorb --help)\n"},
        {{"--export", "ods", "conto.dat"},
         2,
         "zorb: non conosco il formato ods: journal o csv (zorb --help)\n"},
        {{"--export", "csv", "conto.dat", "a.csv", "b.csv"},
         2,
         "zorb: --export vuole al piu' il formato, il file banca e il file da scrivere, non "
         "anche b.csv (zorb --help)\n"},
        {{"--import", "e.csv", "--export", "csv", "conto.dat"},
         2,
         "zorb: --export va senza altre opzioni (zorb --help)\n"},
    };
    const auto before = folderSnapshot(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun r = zorb(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(folderSnapshot(dir.path()), before);
    }
    // A link to nowhere would make a file wherever it points.
    ASSERT_TRUE(QFile::link(QStringLiteral("manca.dat"), QStringLiteral("nessuno.csv")));
    const ProgramRun dangling = zorb({"--export", "csv", "conto.dat", "nessuno.csv"});
    EXPECT_EQ(dangling.exitCode, 1);
    EXPECT_EQ(
        dangling.err,
        "Il file nessuno.csv e' un collegamento a un file che non c'e', non esporto nulla !\n");
    EXPECT_FALSE(QFile::exists(QStringLiteral("manca.dat")));
}

TEST(ExportHelp, ListsTheExport) {
    const ProgramRun help = zorb({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("zorb --export journal|csv FILEBANCA [FILE]")) << help.out.data();
}

} // namespace
} // namespace zorb::test
