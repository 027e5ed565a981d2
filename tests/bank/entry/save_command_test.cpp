/*
 * Saves movements through the entry boxes and checks the file, the grid and the messages. A save
 * completes the texts in the boxes, asks its question, shows "ok", writes the movement at its
 * place by date, reports, and reads the file again for the grid. Messages let other actions run
 * before they return, so several tests start a save or change the open file in the middle of
 * another save. Files that can't take the movement must stay untouched, down to the last byte.
 */
#include "bank/bank_file.h"
#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/safe_replace_testing.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb::test {
namespace {

class SaveCommandTest : public RegisterTest {
protected:
    // Kept apart from save() for tests that give another answer, expect no question or prepare
    // something before the click.
    void fill(const QString& date, const QString& causale, const QString& amount) {
        window->Text3->setText(date);
        window->Text4->setText(causale);
        window->Text5->setText(amount);
    }
    void save(const QString& date, const QString& causale, const QString& amount) {
        fill(date, causale, amount);
        // Queued before the click, since the question is asked inside it.
        dialogs.expectQuestion(true);
        window->Command22->click();
    }
    QString lastQuestion() const { return dialogs.transcript.back().text; }
    QStringList causaliInFile() const {
        const QByteArray file = fileBytes(QStringLiteral("conto"));
        QStringList causali;
        // Record 1 is the header, so the movements start at 2. The causale takes 28 bytes after
        // the first six, and the amount follows at byte 34.
        for (qint64 n = 2; n <= recordCount(file.size()); ++n)
            causali.append(QString::fromLatin1(recordAt(file, n).sliced(6, 28)).trimmed());
        return causali;
    }
};

TEST_F(SaveCommandTest, AFileWithoutMovementsGetsTheHeaderCountTwoAndTheRecord) {
    // A file of zero bytes must end up the same as one with a fresh header: the save supplies the
    // missing header itself.
    for (const QByteArray& before : {newBankHeader(), QByteArray()}) {
        SCOPED_TRACE(before.size());
        dialogs.expectBox(); // the read finds no data
        readFile(before);
        messages.clear();
        save(QStringLiteral("22/12/26"), QStringLiteral("spesa"), QStringLiteral("-5000"));
        // The count includes the header, so one movement makes 2.
        EXPECT_EQ(fileBytes(QStringLiteral("conto")),
                  headerWithCount(newBankHeader(), 2) +
                      movementRecord("C61222", QStringLiteral("SPESA"), QStringLiteral("-5000")));
        EXPECT_EQ(messages, (QStringList{"ok", "Comando eseguito !"}));
        EXPECT_EQ(window->Text4->text(), QStringLiteral("SPESA") + QString(23, ' '));
        EXPECT_EQ(row(rowOfMovement(1)).mid(2, 3),
                  (QStringList{"22/12/26", QStringLiteral("SPESA") + QString(23, ' '), "-5.000"}));
    }
}

TEST_F(SaveCommandTest, MovementsOfOneDayKeepTheOrderTheyWereSavedIn) {
    // A, B and C share a day and stay in the order saved, while D is a day earlier and goes before
    // them. E, of 2005, falls between 1999 and Y in 2009, and F of 2012 goes last. Eight movements
    // and the header make the count of 9.
    readMovements({{"01/01/99", "X", "1"}, {"31/12/09", "Y", "1"}});
    const std::pair<const char*, const char*> saves[] = {
        {"10/05/99", "A"}, {"10/05/99", "B"}, {"10/05/99", "C"},
        {"09/05/99", "D"}, {"15/07/05", "E"}, {"15/07/12", "F"},
    };
    for (const auto& [date, causale] : saves)
        save(QString::fromLatin1(date), QString::fromLatin1(causale), QStringLiteral("-100"));
    EXPECT_EQ(causaliInFile(), (QStringList{"X", "D", "A", "B", "C", "E", "Y", "F"}));
    EXPECT_EQ(fileBytes(QStringLiteral("conto")).first(5), QByteArray("9    "));
}

TEST_F(SaveCommandTest, AnEuroAmountGetsItsDecimalsAndIsStoredInLire) {
    readMovements({{"01/12/26", "STIPENDIO", "1000000"}});
    switchCurrency(*window);
    save(QStringLiteral("22/12/26"), QStringLiteral("spesa"), QStringLiteral("12.5"));
    EXPECT_EQ(window->Text5->text(), QStringLiteral("12.50"));
    // The question shows the euro text from the box, though the file gets lire.
    EXPECT_EQ(lastQuestion(), "Sei Sicuro di voler SALVARE il Seguente Record \r\n22/12/26  SPESA" +
                                  QString(23, ' ') + "12.50\r\nin  EURO  Nel file conto ?");
    save(QStringLiteral("22/12/26"), QStringLiteral("rimborso"), QStringLiteral("-12.5"));
    const QByteArray file = fileBytes(QStringLiteral("conto"));
    // 12.50 * 1936.27 is 24203.375. Rounding goes down for both signs, so the negative amount
    // becomes -24204. The amount has ten bytes before the line break, and a positive one starts
    // with a blank.
    EXPECT_EQ(recordAt(file, 3).sliced(34), QByteArrayView(" 24203    \n"));
    EXPECT_EQ(recordAt(file, 4).sliced(34), QByteArrayView("-24204    \n"));
}

TEST_F(SaveCommandTest, NoWritesNothingAndTheBoxesKeepWhatTheSaveMadeOfThem) {
    readMovements({{"01/12/26", "STIPENDIO", "1000000"}});
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    // The clock stands in 2026, so the year 99 brings the warning at the end of the question.
    fill(QStringLiteral("25/12/99"), QStringLiteral("natale"), QStringLiteral("-5000"));
    dialogs.expectQuestion(false);
    messages.clear();
    window->Command22->click();
    EXPECT_TRUE(lastQuestion().endsWith(
        "in  LIRE  Nel file conto ?\r\n\r\n ATTENZIONE ! Controlla l'anno ! 99 ?\r\n"));
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);
    // The causale was put in capitals and filled to 28 characters before the question, and a No
    // doesn't undo that.
    EXPECT_EQ(window->Text4->text(), QStringLiteral("NATALE") + QString(22, ' '));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SaveCommandTest, AnAmountTooLongForTheRecordIsRefusedBeforeTheQuestion) {
    readMovements({{"01/12/26", "STIPENDIO", "1000000"}});
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    // Eleven digits, one more than the ten bytes of the amount. No answer is queued, because the
    // refusal must come first.
    fill(QStringLiteral("22/12/26"), QStringLiteral("eredita'"), QStringLiteral("12345678901"));
    messages.clear();
    window->Command22->click();
    EXPECT_EQ(messages, QStringList{"Importo troppo grande !"});
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);
}

// Spliced in at its place by 45-byte records, the movement would land inside another one.
TEST_F(SaveCommandTest, AFileWhoseRecordsAreOutOfPlaceIsNotWritten) {
    for (const MisplacedRecords& c : misplacedRecordFiles()) {
        SCOPED_TRACE(c.what);
        readFile(c.file);
        const Folder before = folderAt(dir.path());
        redMessages.clear();
        // The question is still asked and answered with Yes; the refusal comes after it.
        save(QStringLiteral("22/12/26"), QStringLiteral("spesa"), QStringLiteral("-5000"));
        EXPECT_EQ(redMessages,
                  QStringList{"Il file conto ha " + c.badRecord + ", nulla e' stato scritto !"});
        EXPECT_TRUE(folderAt(dir.path()) == before);
    }
}

TEST_F(SaveCommandTest, AFileTooLongForTheCountTakesNoMore) {
    // Unlike a deletion, which may shorten such a file, a save would make it longer still and is
    // refused.
    readMovements(dailyMovements(99'999, QDate(1940, 1, 1))); // 100,000 records
    const Folder before = folderAt(dir.path());
    redMessages.clear();
    save(QStringLiteral("22/12/26"), QStringLiteral("spesa"), QStringLiteral("-5000"));
    EXPECT_EQ(redMessages,
              QStringList{"Il file conto e' pieno (99999 record), nulla e' stato scritto !"});
    EXPECT_TRUE(folderAt(dir.path()) == before);
}

TEST_F(SaveCommandTest, TheRefreshShowsTheWholeFileThoughTheDateBoxHoldsADate) {
    readMovements({{"01/01/99", "VECCHIO", "1"}});
    // Leaves 22/12/26 in the date box. A reading that started from that date would miss the
    // movement of 1999, so the refresh asks once for the whole file and the flag must be back at 0
    // afterwards.
    save(QStringLiteral("22/12/26"), QStringLiteral("nuovo"), QStringLiteral("-100"));
    EXPECT_EQ(cell(rowOfMovement(1), 3).trimmed(), QStringLiteral("VECCHIO"));
    EXPECT_EQ(cell(rowOfMovement(2), 3).trimmed(), QStringLiteral("NUOVO"));
    EXPECT_EQ(window->state.readAllOnce, 0);
    EXPECT_FALSE(messages.contains(QStringLiteral("Per leggere tutto prima x su data !")));
}

TEST_F(SaveCommandTest, AfterASearchTheRefreshSearchesForTheSavedCausale) {
    readMovements({{"01/01/99", "BMT VECCHIO", "1"}, {"02/01/99", "STIPENDIO", "1"}});
    window->Text4->setText(QStringLiteral("bmt"));
    window->Command3->click();
    // The refresh looks for the full "BMT NUOVO", not the earlier "bmt", so BMT VECCHIO drops out.
    // The new movement keeps its number in the file, 3, though it is the one found.
    save(QStringLiteral("22/12/26"), QStringLiteral("bmt nuovo"), QStringLiteral("-100"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("Ricerca BMT NUOVO su conto dal 22/12/26"));
    EXPECT_EQ(cell(rowOfMovement(3), 3).trimmed(), QStringLiteral("BMT NUOVO"));
    EXPECT_EQ(rowOfMovement(1), -1);
}

// The second save runs inside the first one's "ok"; the first then reads the file afresh.
TEST_F(SaveCommandTest, ASaveStartedDuringAnotherKeepsBothMovements) {
    readMovements({{"01/12/26", "STIPENDIO", "1000000"}});
    fill(QStringLiteral("20/12/26"), QStringLiteral("primo"), QStringLiteral("-100"));
    dialogs.expectQuestion(true);
    duringNextMessage([this] {
        // This overwrites the entry boxes while the first save is waiting, so the first must go on
        // with the values it had already taken. PRIMO is written last but is a day earlier, and so
        // ends up before SECONDO.
        save(QStringLiteral("21/12/26"), QStringLiteral("secondo"), QStringLiteral("-200"));
    });
    window->Command22->click();
    EXPECT_EQ(causaliInFile(), (QStringList{"STIPENDIO", "PRIMO", "SECONDO"}));
    EXPECT_EQ(fileBytes(QStringLiteral("conto")).first(5), QByteArray("4    "));
}

TEST_F(SaveCommandTest, TheMovementGoesToTheFileTheQuestionNamed) {
    dir.write(QStringLiteral("altro"), newBankHeader());
    readMovements({{"01/12/26", "STIPENDIO", "1000000"}});
    fill(QStringLiteral("20/12/26"), QStringLiteral("spesa"), QStringLiteral("-100"));
    dialogs.expectQuestion(true);
    // The name changes after the Yes but before the write. The movement must still go to conto,
    // which the user agreed to.
    duringNextMessage([this] { window->state.bankFileName = QStringLiteral("altro"); });
    dialogs.expectBox(); // the refresh reads the file now open, which is empty
    window->Command22->click();
    EXPECT_EQ(causaliInFile(), (QStringList{"STIPENDIO", "SPESA"}));
    EXPECT_EQ(fileBytes(QStringLiteral("altro")), newBankHeader());
}

// The disk did not confirm the write, but the movement is in the file: the listing shows it, so
// that the user does not save it again.
TEST_F(SaveCommandTest, AnUnconfirmedSaveIsSaidInRedAndListed) {
    readMovements({{"01/01/99", "X", "1"}});
    setReplaceFaultForTesting(ReplaceResult::Step::FlushDirectory, QStringLiteral("conto"));
    save(QStringLiteral("10/05/99"), QStringLiteral("spesa"), QStringLiteral("-100"));
    // Set back at once, so that the fault can't reach a later test.
    setReplaceFaultForTesting(ReplaceResult::Step::None);
    EXPECT_EQ(redMessages,
              QStringList{"Errore: il file conto e' scritto ma il disco non lo conferma !"});
    EXPECT_EQ(causaliInFile(), (QStringList{"X", "SPESA"}));
    EXPECT_EQ(row(rowOfMovement(2)).mid(2, 2),
              (QStringList{"10/05/99", QStringLiteral("SPESA") + QString(23, ' ')}));
}

TEST_F(SaveCommandTest, TheCallLogIsNotEdited) {
    dir.write(QStringLiteral("zorb.log"), "Mon 05/03/01 14:22 02:35 0612345\r\n");
    window->state.fileMode = 1;
    window->state.textFileName = QStringLiteral("zorb.log");
    // No answer is queued for the click: the log must be refused before any question, even with a
    // line ready to save.
    window->Text4->setText(QStringLiteral("nuova riga"));
    window->Command22->click();
    EXPECT_EQ(redMessages, QStringList{"Il log non e' modificabile !"});
    EXPECT_EQ(fileBytes(QStringLiteral("zorb.log")), "Mon 05/03/01 14:22 02:35 0612345\r\n");
}

} // namespace
} // namespace zorb::test
