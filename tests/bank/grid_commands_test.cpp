/*
 * Clicks the grid's command buttons in a started window and checks the scroll position, the cells,
 * the captions and the focus that result. Nineteen rows are in view under the heading row, so a
 * grid scrolled to its end has rows - 19 as its top row. The switch buttons show their state by
 * the case of their letter, and a new state reaches the grid with the next read.
 */
#include "bank/register_fixture.h"
#include "platform/grid.h"

#include <QPushButton>

namespace zorb::test {
namespace {

using GridCommandsTest = RegisterTest;

TEST_F(GridCommandsTest, UpAndDownScrollToTheEnds) {
    readMovements(dailyMovements(100));
    Grid& grid = *window->Grid1;
    const int rows = grid.rows();
    EXPECT_EQ(grid.topRow(), rows - 19);
    window->Command5->click();
    EXPECT_EQ(grid.topRow(), 1);
    window->Command9->click();
    EXPECT_EQ(grid.topRow(), rows - 19);
}

TEST_F(GridCommandsTest, ClearEmptiesTheBodyAndKeepsTheLayout) {
    // Qt gives a widget the focus only in an active window, so the hasFocus() check needs this.
    window->activateWindow();
    readMovements(dailyMovements(30));
    const int rows = window->Grid1->rows();
    window->Command4->click();
    EXPECT_EQ(window->Grid1->rows(), 20);
    EXPECT_EQ(row(0),
              (QStringList{"Num", "Giorno", "Data", "Causale", "Movimento", "Saldo Scalare"}));
    // QStringList(6) holds six null strings, which compare equal to empty cells.
    for (int r = 1; r < 20; ++r)
        EXPECT_EQ(row(r), QStringList(6)) << r;
    EXPECT_GT(rows, 20);
    EXPECT_TRUE(window->Grid1->hasFocus());
}

TEST_F(GridCommandsTest, TogglesFlipInBankModeOnly) {
    window->activateWindow();
    QPushButton* separators = window->Command13;
    QPushButton* totals = window->Command14;
    EXPECT_EQ(separators->text(), QStringLiteral("M"));
    EXPECT_EQ(totals->text(), QStringLiteral("b"));
    separators->click();
    totals->click();
    EXPECT_EQ(separators->text(), QStringLiteral("m"));
    EXPECT_EQ(totals->text(), QStringLiteral("B"));
    separators->click();
    totals->click();
    EXPECT_EQ(separators->text(), QStringLiteral("M"));
    EXPECT_EQ(totals->text(), QStringLiteral("b"));

    // In this mode the clicks leave the captions alone but still end with the focus on the grid.
    window->state.fileMode = 1;
    separators->click();
    totals->click();
    EXPECT_EQ(separators->text(), QStringLiteral("M"));
    EXPECT_EQ(totals->text(), QStringLiteral("b"));
    EXPECT_TRUE(window->Grid1->hasFocus());
}

TEST_F(GridCommandsTest, ToggleDoesNotReadAgain) {
    readMovements(dailyMovements(2));
    window->Command13->click();
    EXPECT_EQ(cell(2, 3), QStringLiteral("   ====== Mese di Gennaio 2026 ====="));
}

} // namespace
} // namespace zorb::test
