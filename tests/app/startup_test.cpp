#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "support/bank_files.h"
#include "support/window_fixture.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>

namespace zorb::test {
namespace {

using StartUpTest = WindowTest;

TEST_F(StartUpTest, WithoutConfigurationTheWindowStartsAsDesigned) {
    const QDateTime started = clock.current;
    start();
    const SharedState& s = window->state;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorb v.1.0k by Q. Vasen"));
    EXPECT_EQ(s.appTitle, QStringLiteral("Zorb v.1.0k by Q. Vasen"));
    EXPECT_EQ(s.crLf, QStringLiteral("\r\n"));
    EXPECT_EQ(s.noticeColour, 32768);
    EXPECT_EQ(s.errorColour, 255);
    EXPECT_EQ(s.dayStep, 1);
    EXPECT_EQ(s.sixteenAt, QStringLiteral("@@@@@@@@@@@@@@@@"));
    EXPECT_EQ(s.shownDate, started);
    EXPECT_DOUBLE_EQ(s.lirePerEuro, 1936.27);
    EXPECT_EQ(s.helpTexts.size(), 71);
    EXPECT_EQ(s.helpTexts[2],
              QStringLiteral("Cancella tutti i dati in tutte le caselle della griglia"));
    EXPECT_TRUE(s.helpTexts[48].isEmpty());

    EXPECT_EQ(window->Command7->text(), QStringLiteral("Libero"));
    EXPECT_EQ(window->Command10->text(), QStringLiteral("file1"));
    EXPECT_EQ(window->Command15->text(), QStringLiteral("file2"));
    EXPECT_EQ(window->Command16->text(), QStringLiteral("file3"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("Scegli il file !"));
    for (auto* box : {window->Text3, window->Text4, window->Text5, window->Text8})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(window->Label12->text().isEmpty());
    EXPECT_EQ(window->List3->geometry(), window->List2->geometry());

    for (QWidget* hidden :
         {(QWidget*)window->Picture5, (QWidget*)window->Picture1, (QWidget*)window->Text2,
          (QWidget*)window->Text6, (QWidget*)window->Text7, (QWidget*)window->List3,
          (QWidget*)window->Command24, (QWidget*)window->Command31})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_TRUE(window->Picture3->isVisible());
    EXPECT_TRUE(window->Grid1->isVisible());
}

TEST_F(StartUpTest, OverlaysStackHelpLineThenChooserThenMessageLine) {
    start();
    const QObjectList& children = window->children();
    const auto at = [&](QWidget* w) { return children.indexOf(w); };
    // Later children are drawn in front.
    EXPECT_GT(at(window->Text2), at(window->Picture5));
    EXPECT_GT(at(window->Picture5), at(window->Text6));
    EXPECT_GT(at(window->Text6), at(window->Grid1));
    EXPECT_EQ(window->Picture5->children().last(), window->Text7);
}

TEST_F(StartUpTest, LiberoOnlyMovesTheFocusToTheGrid) {
    start();
    window->activateWindow();
    window->Text4->setFocus();
    const QString title = window->windowTitle();
    window->Command7->click();
    EXPECT_TRUE(window->Grid1->hasFocus());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(window->Text6->isHidden());
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(StartUpTest, ReadsTheFirstBankFileOfTheConfiguration) {
    dir.write(QStringLiteral("zorb.cfg"), "Le mie banche\r\n*conto.dat\r\n*altro.dat\r\n");
    dir.write(QStringLiteral("conto.dat"), bankFileOf(dailyMovements(3)));
    start();
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("conto.dat"));
    EXPECT_EQ(window->Grid1->textMatrix(1, 3), QStringLiteral("Elaborazione file conto.dat"));
    EXPECT_EQ(window->Grid1->textMatrix(5, 5), QStringLiteral("170.000"));
    EXPECT_EQ(window->Command10->text(), QStringLiteral("conto"));
    EXPECT_EQ(window->Command15->text(), QStringLiteral("altro"));
    EXPECT_EQ(
        window->windowTitle(),
        QStringLiteral("Zorb v.1.0k by Q. Vasen - File: conto.dat 3 - Tue  22/12/2026  15:07"));
    EXPECT_EQ(window->state.euroMode, 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Lire"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(StartUpTest, StartsInEuroWhenConfigured) {
    dir.write(QStringLiteral("zorb.cfg"), "*conto.dat\r\n#1\r\n");
    dir.write(QStringLiteral("conto.dat"), bankFileOf(dailyMovements(2)));
    start();
    EXPECT_EQ(window->state.euroMode, 1);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Euro"));
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Eu"));
    EXPECT_EQ(window->Label7->text(), QStringLiteral("Lit"));
    EXPECT_EQ(window->Grid1->textMatrix(3, 4), QStringLiteral("51,65"));
    EXPECT_EQ(window->Grid1->textMatrix(4, 5), QStringLiteral("36,15"));
}

TEST_F(StartUpTest, AMissingFirstBankFileIsReportedEmpty) {
    dir.write(QStringLiteral("zorb.cfg"), "*nuovo.dat\r\n");
    dialogs.expectBox();
    start();
    EXPECT_EQ(dialogs.transcript.at(0).text,
              QStringLiteral("Il file nuovo.dat non contiene dati, inseriscili e Salva ! "));
}

} // namespace
} // namespace zorb::test
