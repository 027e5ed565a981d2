#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QAccessible>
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
        // Stops here if the separator is missing, because rows 3 and 4 would then no longer be the
        // two movements.
        ASSERT_TRUE(cell(2, causale).contains(QLatin1String("====== Mese")));
    }
    int picked() const { return window->state.selectedRecordNumber; }
};

TEST_F(GridPickUpTest, ADateComesWithItsWeekday) {
    clickCell(4, date);
    EXPECT_EQ(window->Text3->text(), QStringLiteral("02/12/26"));
    EXPECT_EQ(window->Label12->text(), cell(4, weekday));
    EXPECT_EQ(window->Label12->text(), QStringLiteral("Mercoledi'"));
    EXPECT_EQ(window->state.shownDate, QDateTime(QDate(2026, 12, 2), QTime(0, 0)));
    // The click was on the date, but the grid's current column ends one to the left.
    EXPECT_EQ(window->Grid1->col(), weekday);
}

TEST_F(GridPickUpTest, ACausaleComesWithoutItsBlanksAndSeparatorsGiveNone) {
    clickCell(2, causale);
    EXPECT_EQ(window->Text4->text(), QString());
    clickCell(3, causale);
    EXPECT_EQ(window->Text4->text(), QStringLiteral("STIPENDIO"));
    // The 9 counts the letters of STIPENDIO, without the blanks that fill its column.
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Causale max 28 caratteri (9)"));
}

TEST_F(GridPickUpTest, AmountsAndBalancesLoseTheirGroupingInEitherCurrency) {
    clickCell(3, amount);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("1234567"));
    // The label gives the same amount in the other currency: 1234567 / 1936.27 is 637.60.
    EXPECT_EQ(window->Label4->text(), QStringLiteral("637,60"));
    clickCell(4, balance);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("1204567"));

    switchCurrency(*window);
    messages.clear();
    clickCell(4, amount);
    EXPECT_EQ(window->Text5->text(), QStringLiteral("-15.49"));
    // The label is worked out from the rounded box, not from the stored -30000: -30000 lire are
    // -15.49 euro, and -15.49 * 1936.27 gives -29993.
    EXPECT_EQ(window->Label4->text(), QStringLiteral("-29993"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GridPickUpTest, OnlyTheNumberColumnPicksAMovement) {
    clickCell(4, number);
    EXPECT_EQ(picked(), 2);
    clickCell(4, date);
    // A click in another column drops the pick, so a later command can't act on a movement chosen
    // earlier.
    EXPECT_EQ(picked(), 0);
    clickCell(3, number);
    EXPECT_EQ(picked(), 1);
    clickCell(1, number); // the title row holds no number
    EXPECT_EQ(picked(), 0);
}

TEST_F(GridPickUpTest, ADoubleClickPointsToTheBoxesAbove) {
    Grid& grid = *window->Grid1;
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // grid itself.
    const QPoint at = grid.visualRect(grid.model()->index(2, causale)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Click le finestre sopra !")});
}

// The arrows walk the grid's own current cell, and Enter, keypad Enter or Space on it is a
// click on it, on the press: the release, wherever it goes, does nothing more.
TEST_F(GridPickUpTest, TheKeyboardPicksACellAsAClickDoes) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},
    };
    Grid& grid = *window->Grid1;
    window->activateWindow();
    for (const auto& [key, modifiers] : keys) {
        window->Text4->clear();
        window->state.selectedRecordNumber = 0;
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Down);
        EXPECT_EQ(std::pair(grid.row(), grid.col()), std::pair(3, int(number))) << key;
        QTest::keyPress(&grid, key, modifiers);
        EXPECT_EQ(picked(), 1) << key;
        QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, key, modifiers);
        EXPECT_EQ(grid.col(), int(causale)) << key;
        EXPECT_EQ(window->Text4->text(), QStringLiteral("STIPENDIO")) << key;
        EXPECT_EQ(picked(), 0) << key;
        EXPECT_TRUE(dialogs.transcript.empty()) << key;
    }
    // A cell tells a screen reader its row, heading by heading.
    QAccessibleInterface* cellOf =
        QAccessible::queryAccessibleInterface(&grid)->tableInterface()->cellAt(2, causale);
    EXPECT_EQ(cellOf->text(QAccessible::Description),
              QStringLiteral("Riga 3 di %1: Num 1, Giorno Martedi', Data 01/12/26, Causale "
                             "STIPENDIO, Movimento 1.234.567, Saldo Scalare 1.234.567")
                  .arg(grid.rows() - 1));
}

} // namespace
} // namespace zorb::test
