/*
 * Prints through SystemPrinter in its Pdf mode and inspects the resulting file with poppler's
 * command-line tools. Lines gather in the printer until endJob closes the job and reports an
 * outcome with a file name. That name is relative, so the tests depend on the current folder being
 * the temporary one.
 */
#include "bank/report_lines.h"
#include "platform/printer.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// What one of poppler's tools prints about a file; a tool that will not run fails the test.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // False as well when the program cannot start or takes longer than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        // ADD_FAILURE records the failure without returning, which an ASSERT macro could not do in
        // a function that returns a value.
        ADD_FAILURE() << tool.toStdString() << " did not run: is poppler-utils installed?";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(SystemPrinter, APdfHoldsTheLinesInAFixedPitchFontPageAfterPage) {
    TempDir dir;
    SystemPrinter printer(SystemPrinter::Output::Pdf);
    // A job without lines produces no file and is not an error.
    EXPECT_EQ(printer.endJob().kind, PrintOutcome::Kind::Nothing);

    printer.setFont(QStringLiteral("courier new"), 12);
    // STIPENDIO has 9 letters, so 19 blanks fill its column of 28; the finished line must be 73
    // characters, as checked below.
    const QString movement = movementLine(linePrefix(1, QStringLiteral("30/11/26")),
                                          QStringLiteral("STIPENDIO").leftJustified(28),
                                          QStringLiteral("100.000"), QStringLiteral("100.000"));
    const QStringList report = {ruleLine(), headingLine(), ruleLine(), movement};
    for (const QString& line : report)
        printer.printLine(line);
    // Enough lines for a second page.
    for (int n = 1; n <= 80; ++n)
        printer.printLine(QStringLiteral("riga %1").arg(n));
    const PrintOutcome outcome = printer.endJob();

    // The checks that follow open the file, so a failed job has to stop the test here.
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
    EXPECT_TRUE(outcome.file.startsWith(QLatin1String("stampa-")));
    const QString pdf = dir.path() + QLatin1Char('/') + outcome.file;
    ASSERT_TRUE(QFileInfo(pdf).isFile());

    // In a fixed-pitch font the layout keeps every blank of the 73 columns.
    const QStringList text = popplerOutput(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                 .split(QLatin1Char('\n'));
    for (const QString& line : report) {
        EXPECT_EQ(line.size(), 73);
        // Compares whole extracted lines, with or without their first character.
        EXPECT_TRUE(text.contains(line.mid(1)) || text.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("riga 80")));
    // indexOf on a list matches entire entries, so "riga 10" cannot stand in for "riga 1".
    EXPECT_LT(text.indexOf(headingLine().mid(2)), text.indexOf(QStringLiteral("riga 1")));

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    // The word boundary keeps a count such as 20 from passing as 2.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))))
        << info.toStdString();
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Mono|Courier"))))
        << fonts.toStdString();

    // The next job is a new file beside it.
    printer.printLine(QStringLiteral("ancora"));
    const PrintOutcome second = printer.endJob();
    EXPECT_EQ(second.kind, PrintOutcome::Kind::SavedAsPdf);
    EXPECT_NE(second.file, outcome.file);
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST(SystemPrinter, APdfThatCannotBeWrittenIsAFailedJob) {
    TempDir dir;
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("gone")));
    // The current folder is entered first and then removed by its absolute path, so a relative
    // file name has nowhere to be created.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("gone")));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone"))); // refused even to root
    SystemPrinter printer(SystemPrinter::Output::Pdf);
    printer.printLine(QStringLiteral("persa"));
    const PrintOutcome outcome = printer.endJob();
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Failed);
    EXPECT_TRUE(outcome.file.startsWith(QLatin1String("stampa-")));
    // The failed job is over too: its line is not kept for the next endJob.
    EXPECT_EQ(printer.endJob().kind, PrintOutcome::Kind::Nothing);
}

} // namespace
} // namespace zorb::test
