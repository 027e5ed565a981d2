/*
 * Checks how the Causale box, Text4, answers to typed keys, pastes and text set by the program,
 * together with the counter in Label10 and the window state it fills. Enter either searches the
 * register or empties the box, according to where the cursor stands. The length limit counts
 * characters as a record stores them and is for the bank register only.
 */
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/text_box.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class CausaleBoxTest : public RegisterTest {
protected:
    TextBox* box() const { return window->Text4; }
    QString counter() const { return window->Label10->text(); }
};

TEST_F(CausaleBoxTest, EnterAtTheEndKeepsTheTextAndSearchesForIt) {
    readMovements({{"01/12/26", "BANCOMAT COOP", "-50000"}, {"02/12/26", "STIPENDIO", "100"}});
    QTest::keyClicks(box(), QStringLiteral("bancomat "));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(box()->text(), QStringLiteral("BANCOMAT "));
    // The trailing blank is counted here, but the search title shows the word without it.
    EXPECT_EQ(counter(), QStringLiteral("Causale max 28 caratteri (9)"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("Ricerca BANCOMAT su conto"));
    // A row of -1 means that the movement is not in the grid; only the first one contains the
    // word.
    EXPECT_NE(rowOfMovement(1), -1);
    EXPECT_EQ(rowOfMovement(2), -1);
    EXPECT_EQ(window->state.lastKeyCode, 13);
    EXPECT_EQ(window->state.lastListCommand, 2);
}

TEST_F(CausaleBoxTest, EnterInsideTheTextEmptiesTheBox) {
    window->state.searchText = QStringLiteral("OLD");
    QTest::keyClicks(box(), QStringLiteral("BANCOMAT"));
    // Three letters stand after the cursor, so this Enter falls inside the text, and it must clear
    // the old search as well.
    box()->setCursorPosition(5);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(counter(), QStringLiteral("Causale max 28 caratteri (0)"));
    EXPECT_EQ(window->state.searchText, QString());

    // A line break that came with a paste counts as one inside the text.
    box()->setText(QStringLiteral("BANCO\nMAT"));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(box()->text(), QString());
}

TEST_F(CausaleBoxTest, HoldsTheCharactersARecordStores) {
    QTest::keyClicks(box(), QString(29, QLatin1Char('a')));
    EXPECT_EQ(box()->text(), QString(28, QLatin1Char('a')));
    EXPECT_EQ(counter(), QStringLiteral("Causale max 28 caratteri (28)"));

    // Characters stored as one "?" each count one; a pair of surrogates is one character.
    QString faces;
    for (int i = 0; i < 30; ++i)
        faces += QStringLiteral(u"😀");
    box()->clear();
    paste(box(), faces);
    // 28 characters of two UTF-16 units each make 56.
    EXPECT_EQ(box()->text(), faces.first(56));
    EXPECT_EQ(counter(), QStringLiteral("Causale max 28 caratteri (28)"));

    box()->clear();
    paste(box(), QStringLiteral(u"ωω€"));
    EXPECT_EQ(counter(), QStringLiteral("Causale max 28 caratteri (3)"));

    box()->clear();
    paste(box(), QString(100000, QLatin1Char('x')));
    EXPECT_EQ(box()->text(), QString(28, QLatin1Char('x')));
}

TEST_F(CausaleBoxTest, ATextPlacedByTheProgramIsCutOnlyAtTheNextKey) {
    box()->setText(QString(40, QLatin1Char('a')));
    EXPECT_EQ(box()->text().size(), 40);
    // End adds no character; the key alone makes the box cut what setText had put in whole.
    QTest::keyClick(box(), Qt::Key_End);
    EXPECT_EQ(box()->text().size(), 28);
}

TEST_F(CausaleBoxTest, InTextModeNothingIsCut) {
    // The 28 characters are the room in a register record, so text mode has no such limit and the
    // counter is worded differently.
    window->state.fileMode = 1;
    QTest::keyClicks(box(), QString(40, QLatin1Char('a')));
    EXPECT_EQ(box()->text().size(), 40);
    EXPECT_EQ(counter(), QStringLiteral("Testo da inserire o cercare (40)"));
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_EQ(box()->text(), QString());
}

TEST_F(CausaleBoxTest, EscapeAndTheCrossEmptyTheBox) {
    QTest::keyClicks(box(), QStringLiteral("BMT"));
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(window->state.lastKeyCode, 27);

    window->activateWindow();
    // The focus is moved away first, or the last check would hold without the cross doing
    // anything.
    window->Text3->setFocus();
    box()->setText(QStringLiteral("BMT"));
    window->Command12->click();
    EXPECT_EQ(box()->text(), QString());
    EXPECT_TRUE(box()->hasFocus());
}

} // namespace
} // namespace zorb::test
