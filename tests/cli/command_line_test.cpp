#include "cli/command_line.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineOf, TellsTheCommandFromTheWindowsArguments) {
    struct Case {
        QStringList arguments;
        Action action;
        QString statement = {};
        QString bankFile = {};
        bool dryRun = false;
    };
    // Options may come in any order, as the row starting with --dry-run shows. Both --into and
    // --dry-run are wrong without --import, which itself needs one non-empty file name and may not
    // be repeated. An unknown option is left to the window, as with -style, but is an error beside
    // --import, as with --forse.
    const Case cases[] = {
        {{}, Action::Window},
        {{"-style", "fusion"}, Action::Window},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--import", "estratto.csv"}, Action::Import, "estratto.csv"},
        {{"--import", "e.csv", "--into", "conto.dat", "--dry-run"},
         Action::Import,
         "e.csv",
         "conto.dat",
         true},
        {{"--dry-run", "--into", "c", "--import", "e.csv"}, Action::Import, "e.csv", "c", true},
        {{"--import"}, Action::Wrong},
        {{"--import", ""}, Action::Wrong},
        {{"--import", "a", "--import", "b"}, Action::Wrong},
        {{"--into", "conto.dat"}, Action::Wrong},
        {{"--dry-run"}, Action::Wrong},
        {{"--import", "e.csv", "--forse"}, Action::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = commandLineOf(c.arguments);
        EXPECT_EQ(line.action, c.action);
        // The message in wrong is filled exactly when the action is Wrong.
        EXPECT_EQ(line.wrong.isEmpty(), c.action != Action::Wrong);
        if (c.action == Action::Import) {
            EXPECT_EQ(line.statement, c.statement);
            EXPECT_EQ(line.bankFile, c.bankFile);
            EXPECT_EQ(line.dryRun, c.dryRun);
        }
    }
}

TEST(CommandLineOf, TheWindowsFolderAndDemo) {
    struct Case {
        QStringList arguments;
        Action action;
        QString folder = {};
        bool demo = false;
    };
    // The folder is the argument left over once options and their values are taken out: fusion
    // belongs to -style, while -reverse takes no value, so conti after it is the folder. After --
    // even a name with a leading dash is a folder. --help wins over a folder beside it, but
    // --version does not excuse --demo.
    const Case cases[] = {
        {{"conti"}, Action::Window, "conti"},
        {{"-style", "fusion", "conti"}, Action::Window, "conti"},
        {{"--platform", "offscreen"}, Action::Window},
        {{"-reverse", "conti"}, Action::Window, "conti"},
        {{"--", "-strano"}, Action::Window, "-strano"},
        {{"--demo"}, Action::Window, {}, true},
        {{"-style", "fusion", "--demo"}, Action::Window, {}, true},
        {{"--demo", "--demo"}, Action::Wrong},
        {{"--demo", "conti"}, Action::Wrong},
        {{"uno", "due"}, Action::Wrong},
        {{""}, Action::Wrong},
        {{"--demo", "--version"}, Action::Wrong},
        {{"--help", "conti"}, Action::Help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = commandLineOf(c.arguments);
        EXPECT_EQ(line.action, c.action);
        // Folder and demo are compared for the Help and Wrong rows too, so those must leave them
        // empty and false.
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.demo, c.demo);
    }
}

// The program itself, run as a script runs it: no display at all.
struct ProgramRun {
    // Stays -1 for a child that crashed, so a crash can't pass for one of the program's own codes.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects its exit code and both streams, decoded as UTF-8.
ProgramRun zorb(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An inherited platform such as offscreen would let a window open without a display and hide a
    // command that wrongly tries to open one.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The user's Italian separators, as the window has them.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZORB_PROGRAM), arguments);
    // The wait gives false if the child doesn't start or runs past sixty seconds. The failure is
    // recorded and the caller still gets a result to compare.
    EXPECT_TRUE(process.waitForFinished(60'000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLineProgram, HelpVersionAndAWrongLine) {
    const ProgramRun help = zorb({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* form : {"--import ESTRATTO", "zorb [CARTELLA]", "zorb --demo"})
        EXPECT_TRUE(help.out.contains(form)) << form << help.out.toStdString();
    EXPECT_EQ(zorb({"--version"}).out, QStringLiteral("zorb 1.0\n"));
    const ProgramRun wrong = zorb({"--import"});
    EXPECT_EQ(wrong.exitCode, 2);
    // Complaints go to standard error alone, so a script reading standard output gets nothing.
    EXPECT_EQ(wrong.out, QString());
    EXPECT_EQ(wrong.err, QStringLiteral("zorb: manca il file dopo --import (zorb --help)\n"));
}

// A folder that is a file: said on standard error before any window (none could open here).
TEST(CommandLineProgram, RefusesAFolderThatIsAFile) {
    TempDir dir;
    dir.write(QStringLiteral("conto.dat"), "x");
    const ProgramRun run = zorb({"conto.dat"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("zorb: conto.dat non e' una cartella\n"));
    EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), "x");
}

// The first row exercises the clean-up: its leading digits are dropped, its run of blanks becomes
// one, and it is dated by the registration day, 20/12, not the value day, 19/12.
const QByteArray uniCredit =
    "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
    "20/12/2026;19/12/2026;123456789012345,123456 PAGAMENTO   SUPERMERCATO;-12,34\r\n"
    "21/12/2026;21/12/2026;STIPENDIO DICEMBRE;1.500,00\r\n";

class ImportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write(QStringLiteral("zorb.cfg"), "*conto.dat\r\n");
        dir.write(QStringLiteral("conto.dat"), register_);
        dir.write(QStringLiteral("estratto.csv"), uniCredit);
    }
    // Members are initialised in the order they are declared, so first has to stay above register_
    // and imported, which are built from it.
    const Movement first = {"01/12/26", "PRIMO", "1000"};
    const QByteArray register_ = bankFileOf({first});
    // The expected file is built from movements typed in euro, not taken from the import's own
    // output.
    const QByteArray imported =
        bankFileOf({first, typedInEuro("20/12/26", "PAGAMENTO SUPERMERCATO", "-12.34"),
                    typedInEuro("21/12/26", "STIPENDIO DICEMBRE", "1500.00")});
    TempDir dir;
};

TEST_F(ImportCommand, ADryRunSaysWhatWouldGoInAndWritesNothing) {
    const ProgramRun run = zorb({"--import", "estratto.csv", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Skipping empty parts drops the piece after the final line break, leaving two rows and the
    // summary.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("nuovo")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("20/12/26  PAGAMENTO SUPERMERCATO")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("-12,34")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("1.500,00")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("2 nuovi, 0 gia' presenti")) << lines[2].toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), register_);
}

// The movements go in as typed ones of the same euro amounts; a second import adds nothing.
TEST_F(ImportCommand, ImportsTheNewRowsOnceIntoTheFirstBankFile) {
    // This first is a program run and hides the fixture's movement of the same name.
    const ProgramRun first = zorb({"--import", "estratto.csv"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.endsWith("2 movimenti importati in conto.dat\n"))
        << first.out.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), imported);

    // Naming the file with --into must reach the same register, where both rows are now recognised
    // as present.
    const ProgramRun again = zorb({"--import", "estratto.csv", "--into", "conto.dat"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("0 nuovi, 2 gia' presenti")) << again.out.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), imported);
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());
}

TEST_F(ImportCommand, NothingIsWrittenWhenAnythingCannotBeRead) {
    dir.write(QStringLiteral("foto.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    dir.write(QStringLiteral("rotto.csv"), uniCredit + "22/12/2026;22/12/2026;CAFFE;abc\r\n");
    dir.write(QStringLiteral("rotto.sta"), ":20:A\r\n:25:B\r\n:61:261222D1,00NTRF\r\n"
                                           ":61:26122X1,00NTRF\r\n");
    dir.write(QStringLiteral("rotto.ofx"),
              "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><BANKMSGSRSV1>"
              "<STMTTRNRS><STMTRS><CURDEF>EUR<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT"
              "<DTPOSTED>20261222<TRNAMT>-1.00<FITID>A<NAME>X</STMTTRN></BANKTRANLIST>"
              "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n");
    dir.write(QStringLiteral("dtd.xml"),
              "<?xml version=\"1.0\"?><!DOCTYPE Document SYSTEM \"http://example.org/x.dtd\">"
              "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"/>");
    struct Case {
        QStringList arguments;
        QString err;
    };
    const Case cases[] = {
        {{"--import", "foto.png"},
         "Il file foto.png non e' un estratto conto (CSV, TSV, XLSX, CAMT, OFX o MT940) !\n"},
        {{"--import", "manca.csv"}, "Il file manca.csv non esiste !\n"},
        {{"--import", "rotto.csv"},
         "La riga 4 dell'estratto non si legge, nulla e' stato scritto !\n"},
        {{"--import", "rotto.sta"},
         "La riga 4 dell'estratto non si legge, nulla e' stato scritto !\n"},
        {{"--import", "rotto.ofx"},
         "La riga 1 dell'estratto non si legge, nulla e' stato scritto !\n"},
        {{"--import", "dtd.xml"}, "Il file dichiara una DTD: per sicurezza non lo leggo !\n"},
        {{"--import", "estratto.csv", "--into", "CONTO.DAT"},
         "Il file CONTO.DAT non esiste, forse intendevi conto.dat ?\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = zorb(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(fileBytes(QStringLiteral("conto.dat")), register_);
    }
}

} // namespace
} // namespace zorb::test
