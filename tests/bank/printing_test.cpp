#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/colours.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

// One blank and 72 signs make 73 characters, the width that the heading, the movements and the
// totals share.
const QString rule = QLatin1Char(' ') + QString(72, QLatin1Char('='));
const QString heading =
    QStringLiteral("  Num    Data             Causale               Movimento   Saldo Scalare");
const QString confirmation = QStringLiteral(
    "La stampante e' attiva, Sei Sicuro di voler Stampare i dati ?\r\nFont courier new 12");

const std::vector<Movement> twoMonths = {
    {"30/11/26", "stipendio", "100000"},
    {"01/12/26", "affitto", "-30000"},
    {"22/12/26", "spesa", "-5000"},
};

class PrintingTest : public RegisterTest {
protected:
    // The switch is a label and not a button, so it has no click() and needs a mouse event.
    void clickSwitch() { QTest::mouseClick(window->Label2, Qt::LeftButton); }
    int switchColour() const { return valueOf(backColour(window->Label2)); }
};

TEST_F(PrintingTest, TheSwitchTurnsRedWithAWarningAndGreenWithANotice) {
    EXPECT_EQ(switchColour(), 32768);
    clickSwitch();
    EXPECT_EQ(window->state.printerActive, 1);
    EXPECT_EQ(switchColour(), 255);
    clickSwitch();
    EXPECT_EQ(window->state.printerActive, 0);
    EXPECT_EQ(switchColour(), 32768);
    EXPECT_EQ(messages, (QStringList{"ATTENZIONE Stampante Attiva !", "Stampante disattivata !"}));
    // The warning alone is red; the notice of switching off is in messages but not here.
    EXPECT_EQ(redMessages, QStringList{"ATTENZIONE Stampante Attiva !"});
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintingTest, AReadPrintsRuleTitleHeadingMovementsWithMonthHeadersAndTotals) {
    clickSwitch();
    window->Command14->click(); // totals on; month separators are on from the start
    dialogs.expectQuestion(true);
    readMovements(twoMonths);

    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0].title, window->state.appTitle);
    EXPECT_EQ(dialogs.transcript[0].text, confirmation);
    EXPECT_EQ(printer.fontName(), QStringLiteral("courier new"));
    EXPECT_EQ(printer.fontSize(), 12);

    const QString indent(20, QLatin1Char(' '));
    const QStringList expected = {
        rule,
        QStringLiteral("  Elaborazione file conto il 22/12/26"),
        heading,
        rule,
        indent + QStringLiteral("   ====== Mese di Novembre 2026 ====="),
        QStringLiteral("     1 30/11/26 STIPENDIO                         100.000         100.000"),
        indent + QStringLiteral("   ====== Mese di Dicembre 2026 ====="),
        QStringLiteral("     2 01/12/26 AFFITTO                           -30.000          70.000"),
        QStringLiteral("     3 22/12/26 SPESA                              -5.000          65.000"),
        rule,
        QStringLiteral("  Entrate         100.000  Uscite         -35.000   Saldo          65.000"),
        rule,
    };
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], expected);
    // Two kinds of line are left out of the width check: the month headers, known by their indent,
    // and the title, known by the " il " before its date.
    for (const QString& line : expected) {
        if (!line.startsWith(indent) && !line.contains(QLatin1String(" il "))) {
            EXPECT_EQ(line.size(), 73) << line.toStdString();
        }
    }
    EXPECT_FALSE(printer.jobOpen);

    // The grid shows the same read, and the switch stays on: the next read asks again.
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("STIPENDIO"));
    // The date after " il " belongs to the paper only; the grid's title goes without it.
    EXPECT_EQ(cell(1, 3), QStringLiteral("Elaborazione file conto"));
    EXPECT_EQ(window->state.printerActive, 1);
    EXPECT_EQ(switchColour(), 255);
    dialogs.expectQuestion(true);
    clickRead();
    EXPECT_EQ(printer.jobs.size(), 2u);
}

TEST_F(PrintingTest, NoSwitchesPrintingOffAndTheGridIsFilledAllTheSame) {
    clickSwitch();
    dialogs.expectQuestion(false);
    readMovements(twoMonths);
    EXPECT_EQ(window->state.printerActive, 0);
    EXPECT_EQ(switchColour(), 32768);
    EXPECT_EQ(messages.last(), QStringLiteral("Stampante disattivata !"));
    // Row 1 is the title, row 2 the November header, row 3 movement 1 and row 4 the December
    // header, so movement 2 is in row 5.
    EXPECT_EQ(cell(5, 3).trimmed(), QStringLiteral("AFFITTO"));
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(printer.jobOpen);
}

TEST_F(PrintingTest, ASearchPrintsItsTitleWithTheDate) {
    clickSwitch();
    dialogs.expectQuestion(true);
    // The file is written and named by hand, with no read before the search: the search opens the
    // file itself.
    dir.write(QStringLiteral("conto"), bankFileOf(twoMonths));
    window->state.bankFileName = QStringLiteral("conto");
    window->Text4->setText(QStringLiteral("affitto"));
    window->Command3->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].value(1), QStringLiteral("  Ricerca AFFITTO su conto il 22/12/26"));
    EXPECT_EQ(printer.jobs[0].size(), 7); // rule, title, heading, rule, header, movement, rule
}

TEST_F(PrintingTest, ANonBankFileIsWarnedOnPaperAndTheJobStaysOpen) {
    clickSwitch();
    // Only a box is queued, no print question: the warning goes to paper without one.
    dialogs.expectBox();
    readFile(QByteArray(90, 'x'), QStringLiteral("altro"));
    // The line sits in the open job, and nothing has been added to the ended ones.
    EXPECT_EQ(printer.openJob,
              QStringList{"   ATTENZIONE il FILE altro NON e' UN FILE CC BANCA !"});
    EXPECT_TRUE(printer.jobOpen);
    EXPECT_TRUE(printer.jobs.empty());

    // The exit ends it.
    dialogs.expectQuestion(true);
    window->close();
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(printer.jobOpen);
}

TEST_F(PrintingTest, AJobSavedAsPdfIsNamedAndAFailedOneIsReported) {
    clickSwitch();
    // endAs is the outcome the printer reports when a job ends, so it has to be set before the
    // read.
    printer.endAs = {PrintOutcome::Kind::SavedAsPdf, QStringLiteral("stampa-20261222-150709.pdf")};
    dialogs.expectQuestion(true);
    readMovements(twoMonths);
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Nessuna stampante: stampa salvata nel file stampa-20261222-150709.pdf !")));
    // A print saved as a PDF is a plain notice, whereas the failures below are red.
    EXPECT_FALSE(redMessages.contains(messages.last()));

    messages.clear();
    printer.endAs = {PrintOutcome::Kind::Failed, QStringLiteral("stampa-20261222-150710.pdf")};
    dialogs.expectQuestion(true);
    clickRead();
    EXPECT_EQ(
        redMessages.last(),
        QStringLiteral("Errore: la stampa nel file stampa-20261222-150710.pdf non e' riuscita !"));

    // Without a file name the failure message leaves out the part about the file.
    printer.endAs = {PrintOutcome::Kind::Failed, QString()};
    dialogs.expectQuestion(true);
    clickRead();
    EXPECT_EQ(redMessages.last(), QStringLiteral("Errore: la stampa non e' riuscita !"));
}

// The Enter that answers what a search raised is released over the causale box once the dialog
// has gone: that release starts no second search, so one Enter gives one dialog and one job.
TEST_F(PrintingTest, OneEnterInTheCausaleBoxRaisesOneDialog) {
    struct Case {
        const char* what;
        QByteArray file;
        DialogRecord::Kind dialog;
        std::size_t jobs;
    } cases[] = {
        {"a register", bankFileOf(twoMonths), DialogRecord::Question, 1},
        {"an empty register", bankFileOf({}), DialogRecord::Box, 0},
    };
    clickSwitch();
    for (const Case& c : cases) {
        dir.write(QStringLiteral("conto"), c.file);
        window->state.bankFileName = QStringLiteral("conto");
        printer.jobs.clear();
        dialogs.transcript.clear();
        if (c.dialog == DialogRecord::Question)
            dialogs.expectQuestion(true);
        else
            dialogs.expectBox();
        int released = 0;
        dialogs.whileShown = [this, &released] {
            // A few at most, so that the loop ends when a release does act.
            if (++released <= 3)
                QCoreApplication::postEvent(window->Text4,
                                            new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                          Qt::NoModifier, QStringLiteral("\r")));
        };
        window->Text4->setText(QStringLiteral("affitto"));
        QTest::keyClick(window->Text4, Qt::Key_Return);
        QCoreApplication::processEvents();
        dialogs.whileShown = nullptr;
        ASSERT_EQ(dialogs.transcript.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.transcript.front().kind, c.dialog) << c.what;
        EXPECT_EQ(printer.jobs.size(), c.jobs) << c.what;
    }
}

} // namespace
} // namespace zorb::test
