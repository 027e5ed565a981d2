/*
 * Gives the program names that do not lead to a usable register, then reads and saves under each,
 * and checks the red messages and that the folder is left unchanged. The relative names work
 * because the current directory is the test's own folder. One helper does the read and the save in
 * turn, so each case yields the message of both. Two further tests cover a missing file that the
 * save may create and a file too large to read.
 */
#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "platform/file_name.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <sys/stat.h>

namespace zorb::test {
namespace {

const QByteArray theRegister = bankFileOf(dailyMovements(3, QDate(2026, 12, 1)));
// The name of this file is what remains of "co\0nto.dat" when a C string ends at the NUL, so a
// name cut short would show up as a change to it.
const QByteArray otherBytes = "I0GO altro file da non toccare\n";

// A folder with the user's register and another file, and the names a configuration, the
// chooser or a slip of the hand may give in their place.
class RegisterNamesTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        dir.write(QStringLiteral("conto.dat"), theRegister);
        dir.write(QStringLiteral("co"), otherBytes);
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("cartella")));
        // Opening a pipe for reading blocks until somebody writes to it, so the kind of file has
        // to be known before the open.
        ASSERT_EQ(::mkfifo("tubo", 0600), 0);
        // The link's target lies in a folder that does not exist, so a save that followed the link
        // would have to create altrove.
        ASSERT_TRUE(QFile::link(QStringLiteral("altrove/nuovo.dat"), QStringLiteral("link.dat")));
        // The two links point to each other; the first hangs loose until the second is made.
        ASSERT_TRUE(QFile::link(QStringLiteral("giro2"), QStringLiteral("giro1")));
        ASSERT_TRUE(QFile::link(QStringLiteral("giro1"), QStringLiteral("giro2")));
    }

    // "Leggi" on the name, then a "Salva" of a movement into it; the red messages of each.
    QStringList readThenSave(const QString& name) {
        // The messages of read and save add up in redMessages, so a caller with several names has
        // to clear it in between.
        window->state.bankFileName = name;
        clickRead();
        window->Text3->setText(QStringLiteral("22/12/26"));
        window->Text4->setText(QStringLiteral("SPESA"));
        window->Text5->setText(QStringLiteral("-100"));
        dialogs.expectQuestion(true);
        window->Command22->click();
        return redMessages;
    }
};

TEST_F(RegisterNamesTest, ANameNoFileHasIsSaidAndNothingIsMadeOrEmptied) {
    const QString longName(300, QLatin1Char('x'));
    struct Case {
        QString name;
        QString read;
        QString save;
    };
    // The explicit length of 10 keeps the NUL in the first two names, which would otherwise end
    // there. Messages show it as a question mark. The long name exceeds the 255 bytes Linux file
    // systems commonly allow, and is shown as 57 characters and three dots.
    const Case cases[] = {
        {QString::fromLatin1("conto.dat\0", 10),
         "Il nome del file conto.dat? ha caratteri di controllo !",
         "Errore: il file conto.dat? non e' stato scritto !"},
        {QString::fromLatin1("co\0nto.dat", 10),
         "Il nome del file co?nto.dat ha caratteri di controllo !",
         "Errore: il file co?nto.dat non e' stato scritto !"},
        {QStringLiteral("conto.dat "), "Il file conto.dat  non esiste, forse intendevi conto.dat ?",
         "Il file conto.dat  non c'e' piu', nulla e' stato scritto !"},
        {QStringLiteral("CONTO.DAT"), "Il file CONTO.DAT non esiste, forse intendevi conto.dat ?",
         "Il file CONTO.DAT non c'e' piu', nulla e' stato scritto !"},
        {QStringLiteral("tubo"), "Il file tubo non e' un file normale !",
         "Il file tubo non e' un file normale, nulla e' stato scritto !"},
        {QStringLiteral("/dev/zero"), "Il file /dev/zero non e' un file normale !",
         "Il file /dev/zero non e' un file normale, nulla e' stato scritto !"},
        {QStringLiteral("link.dat"), "Il file link.dat e' un collegamento a un file che non c'e' !",
         "Errore: il file link.dat non e' stato scritto !"},
        {QStringLiteral("giro1"), "Il file giro1 e' un collegamento che rimanda a se stesso !",
         "Errore: il file giro1 non e' stato scritto !"},
        {longName, "Il nome del file " + longName.left(57) + "... e' troppo lungo !",
         "Errore: il file " + longName.left(57) + "... non e' stato scritto !"},
        {QStringLiteral("cartella/"),
         "Il nome cartella/ finisce con / e non e' quello di un file !",
         "Errore: il file cartella/ non e' stato scritto !"},
    };
    // Taken once, before the first case, so that a change made by one name is not accepted as the
    // starting point of the next.
    const Folder before = folderAt(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(printableName(c.name).toStdString());
        redMessages.clear();
        EXPECT_EQ(readThenSave(c.name), (QStringList{c.read, c.save}));
        EXPECT_EQ(folderAt(dir.path()), before);
        // The folder and the link's target are checked by themselves: something written through
        // "cartella/" or link.dat would land there.
        EXPECT_TRUE(QDir(QStringLiteral("cartella")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("altrove")));
    }
}

// The read of a missing register says so and makes nothing; the save that follows makes it.
TEST_F(RegisterNamesTest, AMissingRegisterIsMadeByTheFirstSave) {
    const Folder before = folderAt(dir.path());
    EXPECT_EQ(readThenSave(QStringLiteral("nuovo.dat")),
              QStringList{"Il file nuovo.dat non esiste: "
                          "il primo Salva lo crea !"});
    // The count is 2 for one movement because the header record is counted too. In the date C61222
    // the year 26 is written C6, followed by month 12 and day 22.
    EXPECT_EQ(fileBytes(QStringLiteral("nuovo.dat")),
              headerWithCount(newBankHeader(), 2) +
                  movementRecord("C61222", QStringLiteral("SPESA"), QStringLiteral("-100")));
    Folder after = folderAt(dir.path());
    // The two files that are expected to be new are taken out, and what remains has to equal the
    // earlier state.
    after.erase(QStringLiteral("nuovo.dat"));
    after.erase(QStringLiteral("zorbx.xls")); // the read from the date box that follows
    EXPECT_EQ(after, before);
    EXPECT_EQ(cell(rowOfMovement(1), 3).trimmed(), QStringLiteral("SPESA"));
}

// Read whole, a file far above any register would only fill the memory: it is refused before.
TEST_F(RegisterNamesTest, AFileAboveTheLimitIsRefusedUnread) {
    // It begins with the header of a real register, so it is the size and not the content that
    // gets it refused. One byte above the limit is the smallest size that is too large.
    QFile big(QStringLiteral("grande.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.write(theRegister.first(45)) == 45 &&
                big.resize(maxReadBytes + 1)); // sparse: no disk is spent on it
    big.close();
    EXPECT_EQ(readThenSave(QStringLiteral("grande.dat")),
              (QStringList{"Il file grande.dat e' troppo grande (oltre 256 MB) !",
                           "Il file grande.dat e' troppo grande (oltre 256 MB), nulla e' stato "
                           "scritto !"}));
    EXPECT_EQ(QFileInfo(big).size(), maxReadBytes + 1);
}

} // namespace
} // namespace zorb::test
