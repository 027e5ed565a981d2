#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "support/bank_files.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include <sys/stat.h>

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
    EXPECT_TRUE(s.helpTexts[61].isEmpty()); // 48 to 60: the commands of the grid menu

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
    // From the back the order is Grid1, Text6, Picture5, Text2.
    EXPECT_GT(at(window->Picture5), at(window->Text6));
    EXPECT_GT(at(window->Text6), at(window->Grid1));
    EXPECT_EQ(window->Picture5->children().last(), window->Text7);
}

TEST_F(StartUpTest, LiberoOnlyMovesTheFocusToTheGrid) {
    start();
    // A widget has the focus only while its window is active. Text4 takes it first, so that the
    // grid is seen to gain it from the click.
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
    // Movement 1 is on row 3, so row 5 is the third and last movement, with the final balance and
    // its thousands dotted.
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
    // At 1936.27 lire to the euro, 100000 lire come to 51.6457 and show as 51,65; a balance of
    // 70000 lire on the next row comes to 36,15.
    EXPECT_EQ(window->Grid1->textMatrix(3, 4), QStringLiteral("51,65"));
    EXPECT_EQ(window->Grid1->textMatrix(4, 5), QStringLiteral("36,15"));
}

// Reading makes no file: an empty register in its place would look like the data gone.
TEST_F(StartUpTest, AMissingFirstBankFileIsSaidAndNotMade) {
    dir.write(QStringLiteral("zorb.cfg"), "*nuovo.dat\r\n");
    QStringList messages;
    // Collects one text per wait. The comparison with a one-element list below therefore also
    // proves that nothing else is said.
    clock.onWait = [&] { messages.append(window->Text6->text()); };
    start();
    EXPECT_EQ(messages, QStringList{"Il file nuovo.dat non esiste: il primo Salva lo crea !"});
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("nuovo.dat")));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// A pipe in the place of zorb.cfg is no configuration, and is not waited on.
TEST_F(StartUpTest, APipeAsTheConfigurationIsNone) {
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo("zorb.cfg", 0600), 0);
    QStringList messages;
    clock.onWait = [&] { messages.append(window->Text6->text()); };
    start();
    EXPECT_EQ(messages.value(0), QStringLiteral("Manca il File zorb.cfg !"));
    window->Command6->click();
    EXPECT_EQ(window->state.helpOn, 1);
}

// A pipe or a device named as the register or a notebook is said at once: the window paints
// and answers, neither waiting on it nor reading it without end.
class SpecialFileTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // start() is left to startWith(), since the configuration depends on the parameter. The pipe
    // is made for the two devices as well, where it plays no part.
    void SetUp() override { ASSERT_EQ(::mkfifo("tubo", 0600), 0); }
    QString name() const { return QString::fromLatin1(GetParam()); }
    QString said() const {
        return QStringLiteral("Il file ") + name() + " non e' un file normale !";
    }
    void startWith(const QByteArray& configuration) {
        dir.write(QStringLiteral("zorb.cfg"), configuration);
        clock.onWait = [this] { messages.append(window->Text6->text()); };
        start();
    }
    void expectAnswering() {
        EXPECT_FALSE(window->grab().isNull());
        window->Command6->click();
        EXPECT_EQ(window->state.helpOn, 1);
    }
    QStringList messages;
};

TEST_P(SpecialFileTest, AsTheRegister) {
    // encodeName() gives the name as the bytes the file system uses, because the configuration is
    // written as raw bytes.
    startWith("*" + QFile::encodeName(name()) + "\r\n");
    EXPECT_EQ(messages, QStringList{said()});
    expectAnswering();
}

TEST_P(SpecialFileTest, AsANotebook) {
    startWith("%1\r\n>" + QFile::encodeName(name()) + "\r\n");
    messages.clear();
    window->Command1->click(); // "Leggi"
    EXPECT_EQ(messages, QStringList{said()});
    // An added line is not waited on either.
    messages.clear();
    window->Text4->setText(QStringLiteral("nuova riga"));
    dialogs.expectQuestion(true);
    window->Command22->click(); // "Salva"
    // A failed write names the file without its directory, unlike the message above: /dev/zero is
    // called zero here.
    EXPECT_EQ(messages.value(0), QStringLiteral("Errore: il file ") + QFileInfo(name()).fileName() +
                                     " non e' stato scritto !");
    expectAnswering();
}

// GoogleTest allows only letters, digits and underscores in a test name, so the index is used and
// not the path with its slashes. A pipe would block a reader, while the two devices never come to
// an end.
INSTANTIATE_TEST_SUITE_P(StartUp, SpecialFileTest,
                         ::testing::Values("tubo", "/dev/zero", "/dev/urandom"),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
} // namespace zorb::test
