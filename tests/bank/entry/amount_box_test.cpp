#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/text_box.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

const QString dot = QStringLiteral("Il punto non e' consentito su lire !");
const QString euroComma = QStringLiteral("In EURO Usa il punto NON la virgola !");
const QString secondPoint = QStringLiteral("Usa il punto SOLO per i decimali !");

class AmountBoxTest : public RegisterTest {
protected:
    TextBox* box() const { return window->Text5; }
    QString equivalent() const { return window->Label4->text(); }
    // The switch can leave messages of its own, which must not count in what follows.
    void toEuro() {
        switchCurrency(*window);
        messages.clear();
    }
};

TEST_F(AmountBoxTest, LireLoseTheirSeparatorsWithAMessageEach) {
    QTest::keyClicks(box(), QStringLiteral("12.500"));
    EXPECT_EQ(box()->text(), QStringLiteral("12500"));
    EXPECT_EQ(messages, QStringList{dot});
    // 12500 / 1936.27 is 6.456, shown with two decimals and a comma.
    EXPECT_EQ(equivalent(), QStringLiteral("6,46"));

    box()->clear();
    messages.clear();
    paste(box(), QStringLiteral("1.234.567"));
    EXPECT_EQ(box()->text(), QStringLiteral("1234567"));
    EXPECT_EQ(messages, (QStringList{dot, dot}));
}

TEST_F(AmountBoxTest, EuroTurnCommasIntoPoints) {
    toEuro();
    // A paste can leave more than one point in the box; the refusal of a second point is for typed
    // keys.
    paste(box(), QStringLiteral("1,234,56"));
    EXPECT_EQ(box()->text(), QStringLiteral("1.234.56"));
    EXPECT_EQ(messages, (QStringList{euroComma, euroComma}));

    box()->clear();
    messages.clear();
    QTest::keyClicks(box(), QStringLiteral("12,50"));
    EXPECT_EQ(box()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(messages, QStringList{euroComma});
    // 12.50 * 1936.27 is 24203.375, and whole lire are rounded down.
    EXPECT_EQ(equivalent(), QStringLiteral("24203"));
}

// Keys typed while a message is up are handled inside its wait; the run that showed it then
// works on an older text and must leave the equivalent to the run of the text the box holds.
TEST_F(AmountBoxTest, KeysTypedDuringAMessageLeaveTheEquivalentOfTheFinalText) {
    toEuro();
    duringNextMessage([this] { QTest::keyClicks(box(), QStringLiteral("50")); });
    QTest::keyClicks(box(), QStringLiteral("12,"));
    EXPECT_EQ(box()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(equivalent(), QStringLiteral("24203"));
}

TEST_F(AmountBoxTest, ASecondPointIsRefusedAsItIsTyped) {
    toEuro();
    QTest::keyClicks(box(), QStringLiteral("12.5.,"));
    EXPECT_EQ(box()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(messages, (QStringList{secondPoint, secondPoint}));
}

TEST_F(AmountBoxTest, ForeignCharactersBeepAndStay) {
    QTest::keyClicks(box(), QStringLiteral("abc"));
    EXPECT_EQ(box()->text(), QStringLiteral("abc"));
    // "a", then "ab" twice, then "abc" three times as the letters come.
    EXPECT_EQ(dialogs.beeps, 6);
    EXPECT_EQ(messages.mid(3), QStringList(3, QStringLiteral("abc? Errore !!")));

    box()->clear();
    dialogs.beeps = 0;
    messages.clear();
    paste(box(), QString(100000, QLatin1Char('z'))); // cut to 20 first, so the report stays short
    EXPECT_EQ(box()->text(), QString(20, QLatin1Char('z')));
    EXPECT_EQ(dialogs.beeps, 20);
    // One message for the cut and one for each of the 20 characters kept.
    EXPECT_EQ(messages.size(), 21);
}

TEST_F(AmountBoxTest, AZeroLeavesTheLireEquivalentAsItWas) {
    box()->setText(QStringLiteral("100000"));
    EXPECT_EQ(equivalent(), QStringLiteral("51,65"));
    box()->setText(QStringLiteral("1000"));
    EXPECT_EQ(equivalent(), QStringLiteral(",52"));
    box()->setText(QStringLiteral("-"));
    EXPECT_EQ(equivalent(), QStringLiteral(",52"));
}

TEST_F(AmountBoxTest, ACharacterTypedDuringAMessageIsNotLost) {
    // The 5 arrives while the point is still being reported, so the cleaning runs again inside the
    // first one and reports the point too. The outer run must not put its own older text back, or
    // the 5 would be gone.
    duringNextMessage([this] { QTest::keyClick(box(), Qt::Key_5); });
    QTest::keyClicks(box(), QStringLiteral("1."));
    EXPECT_EQ(box()->text(), QStringLiteral("15"));
    EXPECT_EQ(messages, (QStringList{dot, dot}));
}

TEST_F(AmountBoxTest, TheCrossCyclesTheSignConventions) {
    // A widget has the focus only in an active window, and the last check depends on it.
    window->activateWindow();
    box()->setText(QStringLiteral("1500"));
    const std::pair<QString, QString> cycle[] = {
        {"-", "-"},
        {"", ""},
        {"0", "0"},
        {"-", "-"},
    };
    // The 1500 is not kept: the first click replaces it with the minus, and three more bring the
    // minus back. The caption repeats the text at each step, even when that is empty.
    for (const auto& [text, caption] : cycle) {
        window->Command8->click();
        EXPECT_EQ(box()->text(), text);
        EXPECT_EQ(equivalent(), caption);
    }
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(AmountBoxTest, TheCrossTakesOutEuroPoints) {
    toEuro();
    struct Case {
        QString text, without, lire;
    };
    const Case cases[] = {
        {"12.50", "1250", "2420337"},
        {"1.234.56", "123456", "239044149"},
        {"1..5", "1.5", "2904"}, // adjacent points: one per visit
    };
    for (const Case& c : cases) {
        box()->setText(c.text);
        window->Command8->click();
        EXPECT_EQ(box()->text(), c.without) << c.text.toStdString();
        EXPECT_EQ(equivalent(), c.lire) << c.text.toStdString();
    }
}

TEST_F(AmountBoxTest, TheSwitchExchangesTheAmountAndItsEquivalent) {
    readMovements({{"01/12/26", "A", "100000"}});
    box()->setText(QStringLiteral("100000"));
    ASSERT_EQ(equivalent(), QStringLiteral("51,65"));
    messages.clear();
    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_EQ(box()->text(), QStringLiteral("51.65"));
    // The two texts are exchanged, not converted again: 51.65 * 1936.27 would give 100008. The
    // caption brings its comma into the box, which is why the comma message comes first.
    EXPECT_EQ(equivalent(), QStringLiteral("100000"));
    EXPECT_EQ(messages.first(), euroComma);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Euro"));
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Eu"));
    EXPECT_EQ(window->Label7->text(), QStringLiteral("Lit"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("51,65"));

    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_EQ(box()->text(), QStringLiteral("100000"));
    // The caption takes over what the euro box held, so it now has a point.
    EXPECT_EQ(equivalent(), QStringLiteral("51.65"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("100.000"));
}

} // namespace
} // namespace zorb::test
