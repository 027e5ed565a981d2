/*
 * Checks that switchCurrency changes the mode, the three labels and the grid amounts together,
 * brings them back on a second call, and refuses to work outside the bank register.
 */
#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"

namespace zorb::test {
namespace {

using CurrencySwitchTest = RegisterTest;

TEST_F(CurrencySwitchTest, ShowsTheRegisterInTheOtherCurrencyAndBack) {
    readMovements({{"01/12/26", "A", "100000"}});
    switchCurrency(*window);
    EXPECT_EQ(window->state.euroMode, 1);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Euro"));
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Eu"));
    EXPECT_EQ(window->Label7->text(), QStringLiteral("Lit"));
    // 100000 / 1936.27 is 51.646, shown as 51,65. Converting that back would give 100008, so the
    // 100.000 after the second switch must come from the stored amount.
    EXPECT_EQ(cell(3, 4), QStringLiteral("51,65"));

    switchCurrency(*window);
    EXPECT_EQ(window->state.euroMode, 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Lire"));
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Lit"));
    EXPECT_EQ(window->Label7->text(), QStringLiteral("Eu"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("100.000"));
}

TEST_F(CurrencySwitchTest, IsForTheBankRegisterOnly) {
    window->state.fileMode = 1;
    switchCurrency(*window);
    // A refused call leaves this one message and changes neither the mode nor the label.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Comando riservato cc Banca !")});
    EXPECT_EQ(window->state.euroMode, 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Lire"));
}

} // namespace
} // namespace zorb::test
