#include "config/chooser_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/safe_replace_testing.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class ConfigurationEditorTest : public ChooserTest {
protected:
    void TearDown() override { setReplaceFaultForTesting(ReplaceResult::Step::None); }

    void openEditor() {
        clickFile();
        window->Command35->click();
    }
    QByteArray configurationFile() const { return fileBytes(QStringLiteral("zorb.cfg")); }
    bool editorOpen() const {
        return window->Text7->isVisible() && window->Command35->text() == QLatin1String("Salva") &&
               window->Command36->text() == QLatin1String("Annulla") &&
               window->Command1->isHidden() && window->Command37->isHidden() &&
               window->Command34->isHidden();
    }
    bool editorClosed() const {
        return window->Text7->isHidden() && window->Command35->text() == QLatin1String("Config") &&
               window->Command36->text() == QLatin1String("delete") &&
               window->Command1->isVisible() && window->Command37->isVisible() &&
               window->Command36->isVisible();
    }
};

TEST_F(ConfigurationEditorTest, OpensWithTheFileLinesAndHelpOffOverHiddenMainControls) {
    dir.write(QStringLiteral("zorb.cfg"), "Le mie carte\n*conto\r\n>note.txt"); // other line ends
    window->Command6->click();                                                  // help on
    ASSERT_EQ(window->state.helpOn, 1);
    openEditor();
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->state.helpOn, 0);
    EXPECT_EQ(window->Command6->text(), QStringLiteral("help"));
    EXPECT_EQ(window->Text7->text(), QStringLiteral("Le mie carte\n*conto\n>note.txt\n"));
    EXPECT_TRUE(window->Text7->hasFocus());
    EXPECT_TRUE(window->Picture5->isVisible());
    EXPECT_TRUE(window->Grid1->isVisible());
}

TEST_F(ConfigurationEditorTest, SalvaOnAnUnchangedEditorAddsOneEmptyLine) {
    openEditor();
    window->Command35->click();
    EXPECT_EQ(configurationFile(), configuration + "\r\n");
    EXPECT_TRUE(editorClosed());
    EXPECT_TRUE(window->Picture5->isVisible());
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
}

TEST_F(ConfigurationEditorTest, SalvaWritesTheEditedTextAndLoadsIt) {
    openEditor();
    window->Text7->setText(QStringLiteral("*terzo.dat\n*conto\n>note.txt\n&0*1*2\n"
                                          "citt\u00E0"));
    window->Command35->click();
    EXPECT_EQ(configurationFile(), "*terzo.dat\r\n*conto\r\n>note.txt\r\n&0*1*2\r\ncitt\xE0\r\n");
    EXPECT_EQ(entries(window->List2), (QStringList{"terzo.dat", "conto"}));
    EXPECT_EQ(entries(window->List3), QStringList{"note.txt"});
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("terzo.dat"));
    EXPECT_EQ(window->Command10->text(), QStringLiteral("terzo"));
    EXPECT_EQ(window->Label13->text(), QStringLiteral("2"));
    EXPECT_TRUE(window->Grid1->hasFocus());
}

TEST_F(ConfigurationEditorTest, AMissingFileIsSaidAndSalvaMakesIt) {
    openEditor();
    window->Command36->click(); // "Annulla" with the file's text in the editor
    ASSERT_TRUE(QFile::remove(QStringLiteral("zorb.cfg")));
    window->Command35->click();
    EXPECT_EQ(redMessages, QStringList{"NON trovo il file di configurazione !"});
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->Text7->text(), QString::fromLatin1(configuration).remove(QLatin1Char('\r')));
    window->Command35->click();
    EXPECT_EQ(configurationFile(), configuration + "\r\n");
}

TEST_F(ConfigurationEditorTest, AnnullaClosesWithoutTouchingTheFile) {
    openEditor();
    window->Text7->setText(QStringLiteral("*perso"));
    window->Command36->click();
    EXPECT_TRUE(editorClosed());
    EXPECT_EQ(configurationFile(), configuration);
    EXPECT_EQ(entries(window->List2).size(), 3);
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(ConfigurationEditorTest, AFailedWriteIsSaidAndKeepsTheOldFileAndTheEdit) {
    openEditor();
    window->Text7->setText(QStringLiteral("*nuovo"));
    setReplaceFaultForTesting(ReplaceResult::Step::Write);
    window->Command35->click();
    EXPECT_EQ(redMessages, QStringList{"Errore: il file zorb.cfg non e' stato scritto !"});
    EXPECT_EQ(configurationFile(), configuration);
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->Text7->text(), QStringLiteral("*nuovo"));
    EXPECT_EQ(entries(window->List2).size(), 3);

    setReplaceFaultForTesting(ReplaceResult::Step::None);
    window->Command35->click();
    EXPECT_EQ(configurationFile(), "*nuovo\r\n");
    EXPECT_TRUE(editorClosed());
}

// Written but not confirmed: the program follows the file, and the editor shows what it holds.
TEST_F(ConfigurationEditorTest, AnUnconfirmedWriteIsSaidAndTheFileIsLoaded) {
    openEditor();
    window->Text7->setText(QStringLiteral("*nuovo\n>note.txt"));
    setReplaceFaultForTesting(ReplaceResult::Step::FlushDirectory);
    window->Command35->click();
    setReplaceFaultForTesting(ReplaceResult::Step::None);
    EXPECT_EQ(redMessages,
              QStringList{"Errore: il file zorb.cfg e' scritto ma il disco non lo conferma !"});
    EXPECT_EQ(configurationFile(), "*nuovo\r\n>note.txt\r\n");
    EXPECT_EQ(entries(window->List2), QStringList{"nuovo"});
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("nuovo"));
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->Text7->text(), QStringLiteral("*nuovo\n>note.txt\n"));
}

TEST_F(ConfigurationEditorTest, ADoubleClickPrintsTheTextWithThePrinterSwitchedOff) {
    openEditor();
    ASSERT_EQ(window->state.printerActive, 0);
    const QPoint inside = window->Text7->viewport()->rect().center();
    dialogs.expectQuestion(false);
    QTest::mouseDClick(window->Text7->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_TRUE(printer.jobs.empty());

    dialogs.expectQuestion(true);
    QTest::mouseDClick(window->Text7->viewport(), Qt::LeftButton, {}, inside);
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    EXPECT_EQ(dialogs.transcript[1].title, window->state.appTitle);
    // The printer's own font: the print of a text does not set it.
    EXPECT_EQ(dialogs.transcript[1].text,
              QStringLiteral("Sei Sicuro di voler Stampare il testo ?\r\nFont arial 10"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], (QStringList{"Le mie carte", "*conto", "*altro.dat", "*terzo.dat",
                                            ">note.txt", ">zorb.log", ""}));
    EXPECT_EQ(window->state.printerActive, 0);
}

} // namespace
} // namespace zorb::test
