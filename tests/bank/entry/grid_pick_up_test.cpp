#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QTest>

namespace zorb::test {
namespace {

enum { number, weekday, date, causale, amount, balance };

class GridPickUpTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // Rows: 1 title, 2 month separator, 3 and 4 the two movements.
        readMovements({{"01/12/26", "STIPENDIO", "1234567"}, {"02/12/26", "BMT", "-30000"}});
        ASSERT_TRUE(cell(2, causale).contains(QLatin1String("====== Mese")));
    }
    QModelIndex indexOf(int r, int c) const { return window->Grid1->model()->index(r - 1, c); }
    void click(int r, int c) {
        Grid& grid = *window->Grid1;
        grid.scrollTo(indexOf(r, c));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(indexOf(r, c)).center());
    }
    int picked() const { return window->state.selectedRecordNumber; }
};

TEST_F(GridPickUpTest, ADateComesWithItsWeekday) {
    click(4, date);
    EXPECT_EQ(window->Text3->text(), QStringLiteral("02/12/26"));
    EXPECT_EQ(window->Label12->text(), cell(4, weekday));
    EXPECT_EQ(window->Label12->text(), QStringLiteral("Mercoledi'"));
    EXPECT_EQ(window->state.shownDate, QDateTime(QDate(2026, 12, 2), QTime(0, 0)));
    EXPECT_EQ(window->Grid1->col(), weekday);
}

TEST_F(GridPickUpTest, ACausaleComesWithoutItsBlanksAndSeparatorsGiveNone) {
    click(2, causale);
    EXPECT_EQ(window->Text4->text(), QString());
    click(3, causale);
    EXPECT_EQ(window->Text4->text(), QStringLiteral("STIPENDIO"));
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Causale max 28 caratteri (9)"));
}

TEST_F(GridPickUpTest, AmountsAndBalancesLoseTheirGroupingInEitherCurrency) {
    click(3, amount);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("1234567"));
    EXPECT_EQ(window->Label4->text(), QStringLiteral("637,60"));
    click(4, balance);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("1204567"));

    switchCurrency(*window);
    messages.clear();
    click(4, amount);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("-15.49"));
    EXPECT_EQ(window->Label4->text(), QStringLiteral("-29993"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GridPickUpTest, OnlyTheNumberColumnPicksAMovement) {
    click(4, number);
    EXPECT_EQ(picked(), 2);
    click(4, date);
    EXPECT_EQ(picked(), 0);
    click(3, number);
    EXPECT_EQ(picked(), 1);
    click(1, number); // the title row holds no number
    EXPECT_EQ(picked(), 0);

    click(3, number);
    window->state.fileMode = 1;
    const QString box = window->Text3->text();
    click(4, date);
    EXPECT_EQ(picked(), 0);
    EXPECT_EQ(window->Text3->text(), box);
}

TEST_F(GridPickUpTest, ADoubleClickPointsToTheBoxesAbove) {
    Grid& grid = *window->Grid1;
    const QPoint at = grid.visualRect(indexOf(3, causale)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Click le finestre sopra !")});
}

} // namespace
} // namespace zorb::test
