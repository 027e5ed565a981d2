/*
 * Picks a movement by a click in the grid's number column, answers the question and compares the
 * file byte for byte with the one expected. The pick is a record number held in the window's
 * state, and it must still fit the file when the deletion is carried out. Other tests cover the
 * ways that can fail: no pick, a pick dropped, a grid older than the file, or records out of
 * place. After a deletion the file is read again and the grid shows the new numbers.
 */
#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb::test {
namespace {

// Grid columns counted from 0, as clickCell and cell take them.
enum { number = 0, causale = 3 };

class DeleteCommandTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        readMovements(movements);
    }
    void pick(int movement) { clickCell(rowOfMovement(movement), number); }
    // The answer has to be queued before the click, because the question is asked while click() is
    // still running.
    void deleteAnswering(bool yes) {
        dialogs.expectQuestion(yes);
        window->Command23->click();
    }

    const std::vector<Movement> movements = {{"01/12/26", "UNO", "1"},
                                             {"02/12/26", "BMT DUE", "-2"},
                                             {"03/12/26", "TRE", "3"},
                                             {"04/12/26", "BMT QUATTRO", "-4"},
                                             {"05/12/26", "CINQUE", "5"}};
};

TEST_F(DeleteCommandTest, ThePickedMovementGoesAndTheOthersMoveUp) {
    pick(3);
    // Drops what reading and picking reported, so that first() below is the deletion's own
    // message.
    messages.clear();
    deleteAnswering(true);
    EXPECT_EQ(dialogs.transcript.back().text, QStringLiteral("Vuoi cancellare il record n. 3 ?"));
    std::vector<Movement> left = movements;
    // Movements are numbered from 1 and the vector from 0, so number 3 is at index 2.
    left.erase(left.begin() + 2);
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), bankFileOf(left));
    EXPECT_EQ(messages.first(), QStringLiteral("Comando eseguito !"));
    EXPECT_EQ(cell(rowOfMovement(3), causale).trimmed(), QStringLiteral("BMT QUATTRO"));
    EXPECT_EQ(rowOfMovement(5), -1);
    // The pick must go with its movement: number 3 now belongs to BMT QUATTRO, and a second click
    // on the button would delete that one.
    EXPECT_EQ(window->state.selectedRecordNumber, 0);
    EXPECT_EQ(window->state.readAllOnce, 0);
}

TEST_F(DeleteCommandTest, WithoutAPickNothingIsAskedOrChanged) {
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    pick(3);
    clickCell(rowOfMovement(3), causale); // another click drops the pick
    // No answer is queued here, since without a pick the button must stop before the question.
    window->Command23->click();
    pick(3);
    deleteAnswering(false);
    window->Command23->click(); // No dropped the pick too
    EXPECT_EQ(redMessages,
              (QStringList{"NON hai scelto il record !", "NON hai scelto il record !"}));
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);
}

TEST_F(DeleteCommandTest, AfterASearchTheFoundMovementIsTheOneDeleted) {
    window->Text4->setText(QStringLiteral("bmt"));
    window->Command3->click();
    // The search leaves numbers 2 and 4. The grid keeps the file's numbers, so the second movement
    // found is picked as 4 and not as 2.
    ASSERT_EQ(rowOfMovement(3), -1);
    pick(4);
    deleteAnswering(true);
    EXPECT_EQ(dialogs.transcript.back().text, QStringLiteral("Vuoi cancellare il record n. 4 ?"));
    std::vector<Movement> left = movements;
    left.erase(left.begin() + 3);
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), bankFileOf(left));
    EXPECT_EQ(cell(1, causale), QStringLiteral("Elaborazione file conto")); // the whole file
    EXPECT_EQ(cell(rowOfMovement(4), causale).trimmed(), QStringLiteral("CINQUE"));
}

// While a save's "Comando eseguito !" is shown the grid still shows the file before the save,
// whose numbers after the new movement are one lower than in the file.
TEST_F(DeleteCommandTest, ANumberPickedFromAGridOlderThanTheFileDeletesNothing) {
    // This date comes before all the others, so the new movement becomes number 1. In the old grid
    // 3 is still TRE, while in the file 3 is now BMT DUE, which must not be deleted in its place.
    window->Text3->setText(QStringLiteral("30/11/26"));
    window->Text4->setText(QStringLiteral("nuovo"));
    window->Text5->setText(QStringLiteral("-9"));
    dialogs.expectQuestion(true);
    // The inner call is made while "ok" is shown, so it waits for the message after it.
    duringNextMessage([this] {     // "ok"
        duringNextMessage([this] { // "Comando eseguito !"
            pick(3);
            deleteAnswering(true);
        });
    });
    window->Command22->click();
    std::vector<Movement> all = movements;
    all.insert(all.begin(), {"30/11/26", "NUOVO", "-9"});
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), bankFileOf(all));
    EXPECT_EQ(redMessages, QStringList{"Il file conto non contiene piu' il record scelto, nulla "
                                       "e' stato scritto !"});
}

TEST_F(DeleteCommandTest, TheOnlyMovementLeavesTheHeaderAlone) {
    readMovements({{"01/12/26", "UNICO", "1"}});
    pick(1);
    // deleteAnswering would click before the box could be queued, so the steps are written out.
    dialogs.expectQuestion(true);
    dialogs.expectBox(); // the read finds the file empty
    window->Command23->click();
    EXPECT_EQ(fileBytes(QStringLiteral("conto")), newBankHeader());
}

// Cut by 45-byte records, the file would lose pieces of two movements for the one picked.
TEST_F(DeleteCommandTest, AFileWhoseRecordsAreOutOfPlaceIsNotWritten) {
    for (const MisplacedRecords& c : misplacedRecordFiles()) {
        SCOPED_TRACE(c.what);
        readFile(c.file);
        // Comparing the whole folder also catches a backup or temporary file left behind by a
        // refused write.
        const Folder before = folderAt(dir.path());
        redMessages.clear();
        pick(3);
        deleteAnswering(true);
        EXPECT_EQ(redMessages,
                  QStringList{"Il file conto ha " + c.badRecord + ", nulla e' stato scritto !"});
        EXPECT_TRUE(folderAt(dir.path()) == before);
    }
}

// The header counts at most 99999 records; a longer file can still be made shorter.
TEST_F(DeleteCommandTest, AFileTooLongForTheCountLosesThePickedMovement) {
    window->Command13->click(); // separators off
    // With the header this makes 100,001 records. One deletion leaves 100,000, still more than
    // five digits can count, so the header stays at 99999.
    const std::vector<Movement> many = dailyMovements(100'000, QDate(1940, 1, 1));
    readMovements(many);
    pick(3);
    messages.clear();
    deleteAnswering(true);
    std::vector<Movement> left = many;
    left.erase(left.begin() + 2);
    const QByteArray file = fileBytes(QStringLiteral("conto"));
    EXPECT_EQ(file.first(6), QByteArray("99999 ")); // for the 100,000 records left
    // The five digits of the count were checked above, and from there on the file must match
    // exactly.
    EXPECT_TRUE(file.sliced(5) == bankFileOf(left).sliced(5));
    EXPECT_EQ(messages.first(), QStringLiteral("Comando eseguito !"));
    EXPECT_EQ(cell(rowOfMovement(3), causale).trimmed(), QStringLiteral("MOVIMENTO 4"));
}

TEST_F(DeleteCommandTest, InTextModeANumberIsNeeded) {
    // In this mode the number is taken from the date box instead of a pick in the grid, so an
    // empty box stops the command.
    window->state.fileMode = 1;
    window->Text3->clear();
    messages.clear();
    window->Command23->click();
    EXPECT_EQ(messages, QStringList{"Manca il numero del record !"});
}

} // namespace
} // namespace zorb::test
