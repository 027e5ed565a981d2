/*
 * Fills the search boxes of a started window, clicks the search button and checks which movements
 * the grid then lists, with what title, sum and messages. A search looks for a text, for a date
 * from which to start, or for both, and reads the register file again to refill the grid. Its
 * balance column adds up just the rows it shows, unlike that of a plain read.
 */
#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QFile>
#include <QPushButton>

namespace zorb::test {
namespace {

enum { number = 0, causale = 3, balance = 5 };

class MovementSearchTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        window->Command13->click(); // no month separators: movement rows follow the title
        readMovements({{"01/11/26", "STIPENDIO", "2000000"},
                       {"05/11/26", "BMT COOP", "-50000"},
                       {"02/12/26", "ABBONAMENTO", "-30000"},
                       {"10/12/26", "BMT ESSELUNGA", "-20000"},
                       {"15/12/26", "RIMBORSO", "96813"}});
    }
    void search(const QString& causaleBox, const QString& dateBox = QString()) {
        window->Text3->setText(dateBox);
        window->Text4->setText(causaleBox);
        // The messages of the read in SetUp go, so a test sees those of its search alone.
        messages.clear();
        window->Command3->click();
    }
    // The numbers of the movements listed, in order.
    QStringList listed() const {
        // Rows 0 and 1 hold the headings and the title. The unused rows below the last movement
        // have an empty number, which ends the list.
        QStringList numbers;
        for (int r = 2; r < window->Grid1->rows() && !cell(r, number).isEmpty(); ++r)
            numbers.append(cell(r, number));
        return numbers;
    }
};

TEST_F(MovementSearchTest, ListsTheMatchesWithTheirOwnSum) {
    search(QStringLiteral("bmt"));
    EXPECT_EQ(window->Text4->text(), QStringLiteral("BMT"));
    EXPECT_EQ(cell(1, causale), QStringLiteral("Ricerca BMT su conto"));
    EXPECT_EQ(listed(), (QStringList{"2", "4"}));
    // Movements 2 and 4 alone: -50.000 - 20.000 = -70.000, without the salary before them.
    EXPECT_EQ(cell(3, balance), QStringLiteral("-70.000"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->state.searchText, QString());
    EXPECT_EQ(window->state.lastListCommand, 2);
}

TEST_F(MovementSearchTest, ADateStartsTheSearchAndTheSum) {
    search(QStringLiteral("ab"), QStringLiteral("01/12/26"));
    EXPECT_EQ(cell(1, causale), QStringLiteral("Ricerca AB su conto dal 01/12/26"));
    EXPECT_EQ(listed(), QStringList{"3"});

    // With a date the text may be empty. The sum starts from zero at that date: -30.000 - 20.000 +
    // 96.813 = 46.813.
    search(QString(), QStringLiteral("01/12/26"));
    EXPECT_EQ(cell(1, causale), QStringLiteral("Elaborazione file conto dal 01/12/26"));
    EXPECT_EQ(listed(), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(cell(4, balance), QStringLiteral("46.813"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("zorbx.xls"))); // exported as after a read
}

TEST_F(MovementSearchTest, TooShortATextIsRefusedAndLeavesNoSearchText) {
    // Three blanks are refused as well, so it is not the bare length that counts.
    for (const QString& text : {QStringLiteral("b"), QString(), QStringLiteral("   ")}) {
        window->state.searchText = QStringLiteral("VECCHIA");
        search(text);
        EXPECT_EQ(messages, QStringList{"Inserire almeno 2 caratteri !"});
        EXPECT_EQ(window->state.searchText, QString());
        EXPECT_EQ(listed().size(), 5); // the grid as it was
    }
}

// At 1936,27 lire to the euro, 50 euro are 96813,5 lire, and the label drops the half. With the
// text box empty the search takes the label's figure and finds it in the amount of movement 5.
TEST_F(MovementSearchTest, AnEuroAmountFindsItsLire) {
    switchCurrency(*window);
    window->Text5->setText(QStringLiteral("50"));
    ASSERT_EQ(window->Label4->text(), QStringLiteral("96813"));
    search(QString());
    EXPECT_EQ(cell(1, causale), QStringLiteral("Ricerca 96813 su conto"));
    EXPECT_EQ(listed(), QStringList{"5"});
}

TEST_F(MovementSearchTest, NothingFoundSaysSoInRed) {
    search(QStringLiteral("zzz"));
    EXPECT_EQ(redMessages, QStringList{"Ricerca negativa !"});
    EXPECT_TRUE(listed().isEmpty());
}

} // namespace
} // namespace zorb::test
