/*
 * Works the editor of zorb.cfg in a started window through its buttons. Command35 opens the editor
 * and, once it is open, saves; Command36 closes it without saving. A save first looks for names
 * the file cannot hold, then writes the file in the encoding it was read in and loads it, so the
 * bank and notebook lists follow. A refusal or a failed write leaves the file, the lists and the
 * typed text as they were and gives a red message. The tests use relative names, so the current
 * folder has to be the test folder.
 */
#include "config/chooser_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/safe_replace_testing.h"
#include "support/bank_files.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class ConfigurationEditorTest : public ChooserTest {
protected:
    // The fault is set through a free function and is no part of the fixture, so a test that stops
    // halfway could otherwise pass it on to the next one.
    void TearDown() override { setReplaceFaultForTesting(ReplaceResult::Step::None); }

    // Needs a closed editor: Command35 reads "Config" then, while in an open editor the same
    // button saves.
    void openEditor() {
        clickFile();
        window->Command35->click();
    }
    QByteArray configurationFile() const { return fileBytes(QStringLiteral("zorb.cfg")); }
    // The captions are checked along with the visibility because Command35 and Command36 do two
    // jobs each. This and editorClosed are not opposites: a window switched halfway fails both.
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
    // Help has to be on beforehand, or the 0 below would not show that opening the editor switched
    // it off.
    ASSERT_EQ(window->state.helpOn, 1);
    openEditor();
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->state.helpOn, 0);
    EXPECT_EQ(window->Command6->text(), QStringLiteral("help"));
    // The editor hands out its lines with plain line feeds, and the last one has gained an end the
    // file did not have.
    EXPECT_EQ(window->Text7->text(), QStringLiteral("Le mie carte\n*conto\n>note.txt\n"));
    EXPECT_TRUE(window->Text7->hasFocus());
    EXPECT_TRUE(window->Picture5->isVisible());
    EXPECT_TRUE(window->Grid1->isVisible());
}

TEST_F(ConfigurationEditorTest, SalvaOnAnUnchangedEditorAddsOneEmptyLine) {
    openEditor();
    window->Command35->click();
    // The text put into the editor already ends its last line, and saving adds one more end, which
    // makes the empty line.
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
    // The file was plain ASCII, which is UTF-8: so is what is typed into it.
    EXPECT_EQ(configurationFile(),
              "*terzo.dat\r\n*conto\r\n>note.txt\r\n&0*1*2\r\ncitt\xC3\xA0\r\n");
    EXPECT_EQ(entries(window->List2), (QStringList{"terzo.dat", "conto"}));
    EXPECT_EQ(entries(window->List3), QStringList{"note.txt"});
    // The first bank line of the saved text becomes the current bank file, so the order of the
    // lines matters.
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("terzo.dat"));
    EXPECT_EQ(window->Command10->text(), QStringLiteral("terzo"));
    EXPECT_EQ(window->Label13->text(), QStringLiteral("2"));
    EXPECT_TRUE(window->Grid1->hasFocus());
}

TEST_F(ConfigurationEditorTest, AMissingFileIsSaidAndSalvaMakesIt) {
    openEditor();
    // Closing leaves the text behind in the hidden editor. When the next opening finds no file,
    // that text is still there, and saving it makes the file anew.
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
    // The fault is tied to zorb.cfg by name and strikes while the new content is being written,
    // before it takes the place of the old file.
    setReplaceFaultForTesting(ReplaceResult::Step::Write, QStringLiteral("zorb.cfg"));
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
    // This step comes after the new file has taken its place, so the save reports an error
    // although zorb.cfg already holds the new text. Keeping the old lists would leave the program
    // at odds with its file.
    setReplaceFaultForTesting(ReplaceResult::Step::FlushDirectory, QStringLiteral("zorb.cfg"));
    window->Command35->click();
    setReplaceFaultForTesting(ReplaceResult::Step::None);
    EXPECT_EQ(redMessages,
              QStringList{"Errore: il file zorb.cfg e' scritto ma il disco non lo conferma !"});
    EXPECT_EQ(configurationFile(), "*nuovo\r\n>note.txt\r\n");
    EXPECT_EQ(entries(window->List2), QStringList{"nuovo"});
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("nuovo"));
    EXPECT_TRUE(editorOpen());
    // The line feed at the end was not typed: it shows that the text was read back from the file.
    EXPECT_EQ(window->Text7->text(), QStringLiteral("*nuovo\n>note.txt\n"));
}

TEST_F(ConfigurationEditorTest, ADoubleClickPrintsTheTextWithThePrinterSwitchedOff) {
    openEditor();
    ASSERT_EQ(window->state.printerActive, 0);
    // A scrolling text widget gets its mouse events through the viewport, so the double click is
    // sent there.
    const QPoint inside = window->Text7->viewport()->rect().center();
    // The answer is laid down before the click, as the question comes up while the click is being
    // handled.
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

// The names of zorb.cfg in UTF-8 and Windows-1252 bytes, and the same names on disk, where the
// system keeps them in UTF-8.
const QString accentedName = QStringLiteral(u"c\u00F6nto\u00E9.dat");
const QString cyrillicName = QStringLiteral(u"\u0441\u0447\u0451\u0442.dat");
// Each accented letter is one composed character: ö is U+00F6, which is C3 B6 in UTF-8. A letter
// with a separate accent would give other bytes in the name.
const std::string accentedOnDisk = "c\xC3\xB6nto\xC3\xA9.dat";
const std::string cyrillicOnDisk = "\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat";

class ConfigurationEncodingTest : public ConfigurationEditorTest {
protected:
    void SetUp() override {
        ConfigurationEditorTest::SetUp();
        // The two banks hold different entries, so a grid cell tells which of them was read.
        writeByName(accentedOnDisk, bankFileOf({{"01/12/26", "accento", "100000"}}));
        writeByName(cyrillicOnDisk, bankFileOf({{"02/12/26", "cirillico", "5000"}}));
    }
    void saveEditor() { window->Command35->click(); }
};

TEST_F(ConfigurationEncodingTest, AUtf8FileKeepsEveryNameByteForByteAndTheFilesOnDiskAreRead) {
    const QByteArray file = "Conti di casa \xE2\x80\x94 \xD0\xB1\xD0\xB0\xD0\xBD\xD0\xBA\r\n"
                            "*c\xC3\xB6nto\xC3\xA9.dat\r\n"
                            "*\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat\r\n"
                            ">caff\xC3\xA8.txt\r\n";
    dir.write(QStringLiteral("zorb.cfg"), file);
    const auto before = folderSnapshot(dir.path());

    openEditor();
    EXPECT_EQ(window->Text7->text(),
              QStringLiteral(u"Conti di casa \u2014 \u0431\u0430\u043D\u043A\n"
                             u"*c\u00F6nto\u00E9.dat\n"
                             u"*\u0441\u0447\u0451\u0442.dat\n"
                             u">caff\u00E8.txt\n"));
    saveEditor();
    EXPECT_TRUE(editorClosed());
    EXPECT_TRUE(redMessages.isEmpty());
    EXPECT_EQ(configurationFile(), file + "\r\n");
    EXPECT_EQ(entries(window->List2), (QStringList{accentedName, cyrillicName}));
    EXPECT_EQ(entries(window->List3), QStringList{QStringLiteral(u"caff\u00E8.txt")});

    clickRead();
    EXPECT_EQ(window->state.bankFileName, accentedName);
    // The entry was written as "accento" and the grid shows capitals. Finding it proves that the
    // name decoded from zorb.cfg led to the file stored under UTF-8 bytes.
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("ACCENTO"));
    window->Command15->click(); // the second bank file
    EXPECT_EQ(window->state.bankFileName, cyrillicName);
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("CIRILLICO"));

    // Only zorb.cfg changed: no file was made under another form of a name.
    auto after = folderSnapshot(dir.path());
    // zorb.cfg has gained an empty line, so its old state is put in before the comparison; a file
    // added, lost or altered elsewhere would still show.
    after["zorb.cfg"] = before.at("zorb.cfg");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(ConfigurationEncodingTest, AWindows1252FileStaysWindows1252AndNamesTheSameFilesOnDisk) {
    // F6 and E9 here become U+00F6 and U+00E9, which are C3 B6 and C3 A9 on disk, so these bytes
    // name the same file as the UTF-8 configuration does.
    const QByteArray file = "*c\xF6nto\xE9.dat\r\n>caff\xE8.txt\r\n";
    dir.write(QStringLiteral("zorb.cfg"), file);
    openEditor();
    EXPECT_EQ(window->Text7->text(), QStringLiteral(u"*c\u00F6nto\u00E9.dat\n>caff\u00E8.txt\n"));
    saveEditor();
    EXPECT_EQ(configurationFile(), file + "\r\n");
    clickRead();
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("ACCENTO"));

    // What is typed into it is written in Windows-1252 as well.
    openEditor();
    window->Text7->setText(QStringLiteral(u"*c\u00F6nto\u00E9.dat\n*nuov\u00E8.dat\n\u20AC"));
    saveEditor();
    // In UTF-8 the è would take two bytes and the euro sign three; the single bytes E8 and 80 show
    // that the encoding was kept.
    EXPECT_EQ(configurationFile(), "*c\xF6nto\xE9.dat\r\n*nuov\xE8.dat\r\n\x80\r\n");
    EXPECT_EQ(entries(window->List2),
              (QStringList{accentedName, QStringLiteral(u"nuov\u00E8.dat")}));
}

TEST_F(ConfigurationEncodingTest,
       ACyrillicNameTypedIntoAWindows1252FileIsRefusedAndNothingWritten) {
    const QByteArray file = "*c\xF6nto\xE9.dat\r\n>caff\xE8.txt\r\n";
    dir.write(QStringLiteral("zorb.cfg"), file);
    openEditor();
    const QString typed = QStringLiteral(u"*c\u00F6nto\u00E9.dat\n>caff\u00E8.txt\n*") +
                          cyrillicName + QStringLiteral("\n");
    window->Text7->setText(typed);
    // Taken after typing and before saving, so the comparison covers the whole folder and a
    // leftover temporary file would show too.
    const auto before = folderSnapshot(dir.path());
    saveEditor();
    EXPECT_EQ(redMessages, QStringList{"La riga 3 ha un nome con caratteri che zorb.cfg "
                                       "(Windows-1252) non puo' contenere, non salvo !"});
    EXPECT_EQ(folderSnapshot(dir.path()), before);
    EXPECT_EQ(configurationFile(), file);
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(window->Text7->text(), typed);
    EXPECT_EQ(entries(window->List2).size(), 3); // still the lists of the start

    // Mended, the text is saved.
    window->Text7->setText(QStringLiteral(u"*c\u00F6nto\u00E9.dat\n*conto\n"));
    saveEditor();
    EXPECT_EQ(configurationFile(), "*c\xF6nto\xE9.dat\r\n*conto\r\n\r\n");
    EXPECT_TRUE(editorClosed());
}

TEST_F(ConfigurationEncodingTest, AFileTheEditorCouldNotReadIsMadeInUtf8) {
    ASSERT_TRUE(QFile::remove(QStringLiteral("zorb.cfg")));
    openEditor();
    EXPECT_EQ(redMessages, QStringList{"NON trovo il file di configurazione !"});
    // A missing file has no encoding to keep. UTF-8 can hold the Cyrillic name, which would be
    // refused in Windows-1252.
    window->Text7->setText(QStringLiteral("*") + cyrillicName);
    saveEditor();
    EXPECT_EQ(configurationFile(), "*\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat\r\n");
    EXPECT_EQ(window->state.bankFileName, cyrillicName);
}

TEST_F(ConfigurationEditorTest, SalvaRefusesANameWithAControlCharacterAndKeepsTheText) {
    struct Case {
        QString text;
        int line;
    };
    const Case cases[] = {
        {QStringLiteral("*conto\n*co") + QChar(0) + QStringLiteral("nto.dat\n"), 2},
        {QStringLiteral("*conto.dat") + QChar(0), 1},
        {QStringLiteral("Banca\n*conto\n>note\t.txt"), 3},
        {QStringLiteral("*conto.dat\v\n*altro.dat\x01"), 1},
    };
    // Opened once for all cases: a refusal leaves the editor open, so the next text goes into the
    // same one.
    openEditor();
    for (const Case& c : cases) {
        // Messages pile up in the list, so without this the second case would see two.
        redMessages.clear();
        window->Text7->setText(c.text);
        window->Command35->click();
        EXPECT_EQ(redMessages, QStringList{QStringLiteral("La riga %1 ha un nome con caratteri di "
                                                          "controllo, non salvo zorb.cfg !")
                                               .arg(c.line)})
            << c.text.toStdString();
        EXPECT_EQ(configurationFile(), configuration);
        EXPECT_TRUE(editorOpen());
        EXPECT_EQ(window->Text7->text(), c.text);
        EXPECT_EQ(entries(window->List2).size(), 3);
    }
    EXPECT_EQ(temporaryFilesIn(QStringLiteral(".")), QStringList());
}

} // namespace
} // namespace zorb::test
