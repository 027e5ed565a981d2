/*
 * Checks the help line, Text2: which text it shows for the control under the mouse, how high it
 * grows, when it hides, and how it is dragged. The fixture turns help on first, and hover() then
 * stands in for the user's mouse. The tests follow two things, state.helpIndex for the text chosen
 * and Text2 for what is shown. Some set state fields directly to reach a mode without running the
 * whole switch.
 */
#include "app/message_line.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/twips.h"
#include "support/window_fixture.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class HelpLineTest : public WindowTest {
protected:
    void SetUp() override {
        start();
        window->Command6->click(); // help on
    }
    // Alternates the point, since a move to where the mouse already is reports nothing.
    void hover(QWidget* control, QPoint at = QPoint(2, 2)) {
        // The first call on the default point goes to (2, 2), the second to (3, 2), the third to
        // (2, 2) again.
        QTest::mouseMove(control, at + QPoint(moves++ % 2, 0));
    }
    int moves = 0;
    // Gives an empty string while the line is hidden, so text left over in the box cannot pass for
    // help on show.
    QString helpShown() const {
        return window->Text2->isHidden() ? QString() : window->Text2->text();
    }
};

// The heights are multiples of 240 twips, the height of one line: 480 is two lines and 1920 is
// eight.
TEST_F(HelpLineTest, HeightGrowsOneLinePer43Characters) {
    struct Case {
        int index;
        int twips;
    } cases[] = {{2, 480}, {15, 240}, {4, 1920}};
    const int top = window->Text2->y();
    for (const Case& c : cases) {
        window->state.helpIndex = c.index;
        showHelp(*window);
        EXPECT_EQ(pixelsToTwips(window->Text2->height()), c.twips) << c.index;
        EXPECT_EQ(window->Text2->y(), top) << "grows downwards";
        EXPECT_EQ(window->Text2->text(), window->state.helpTexts[c.index]);
    }
}

TEST_F(HelpLineTest, MouseOverAControlChoosesItsTextByMode) {
    EXPECT_EQ(window->Command6->text(), QStringLiteral("HELP"));
    EXPECT_TRUE(window->Text2->isHidden()) << "shown at the next mouse movement";

    hover(window->Command1);
    EXPECT_EQ(window->state.helpIndex, 1);
    EXPECT_TRUE(helpShown().startsWith(QStringLiteral("Legge tutti i record e calcola")));

    // Changing the field alone is enough, because the text is chosen by the mode at the moment of
    // the mouse movement.
    window->state.fileMode = 1;
    hover(window->Command1);
    EXPECT_EQ(helpShown(), QStringLiteral("Legge tutti i record del file !"));
    hover(window->Label1);
    EXPECT_EQ(helpShown(), QStringLiteral("Comando disattivato su testi"));
    // A scroll area receives its mouse events on the viewport, so the movement has to be sent
    // there and not to Grid1.
    hover(window->Grid1->viewport(), QPoint(20, 30));
    EXPECT_EQ(window->state.helpIndex, 26);

    window->state.fileMode = 0;
    hover(window->Picture3, QPoint(59, 3)); // strip background between "gg/mm/aa" and "g"
    EXPECT_EQ(window->state.helpIndex, 46);
    hover(window->Label8);
    EXPECT_EQ(window->state.helpIndex, 47);
}

TEST_F(HelpLineTest, ControlsWithoutTextLeaveThePreviousOne) {
    hover(window->Command4);
    ASSERT_EQ(window->state.helpIndex, 2);
    // These three controls have no help text of their own, so index 2 from Command4 must survive
    // the movement over them.
    hover(window->Command7); // "Libero"
    hover(window->Label7);
    hover(window->Label12);
    EXPECT_EQ(window->state.helpIndex, 2);
    EXPECT_EQ(helpShown(), window->state.helpTexts[2]);
}

TEST_F(HelpLineTest, ChooserBackgroundHidesTheLine) {
    hover(window->Command4);
    ASSERT_FALSE(window->Text2->isHidden());
    window->Picture5->show();
    // Three pixels in from the bottom right corner, a point that must lie on the panel itself and
    // not on one of its controls.
    hover(window->Picture5, QPoint(window->Picture5->width() - 3, window->Picture5->height() - 3));
    EXPECT_TRUE(window->Text2->isHidden());
    hover(window->Command37); // "esci"
    EXPECT_EQ(window->state.helpIndex, 34);
    EXPECT_FALSE(window->Text2->isHidden());
}

TEST_F(HelpLineTest, HelpOffHidesTheLineAndRewritesTheTitle) {
    hover(window->Command4);
    // The file holds a header record and no movements, hence the 0 after its name in the title.
    dir.write(QStringLiteral("cc.dat"), "1     I0GO" + QByteArray(34, ' ') + '\n');
    window->state.bankFileName = QStringLiteral("cc.dat");
    // One hour on, from 15:07 to 16:07, so the title shows the new time only if switching help off
    // rewrites it.
    clock.current = clock.current.addSecs(3600);

    window->Command6->click();
    EXPECT_EQ(window->Command6->text(), QStringLiteral("help"));
    EXPECT_EQ(window->state.helpOn, 0);
    EXPECT_TRUE(window->Text2->isHidden());
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Zorb v.1.0k by Q. Vasen - File: cc.dat 0 - Tue  22/12/2026  16:07"));

    hover(window->Command1);
    EXPECT_TRUE(window->Text2->isHidden()) << "no help while off";
}

TEST_F(HelpLineTest, DragMovesTheLineWithTheMouse) {
    hover(window->Command4);
    MemoBox* line = window->Text2;
    const QPoint start = line->pos();
    QWidget* surface = line->viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(window->state.dragging, 1);
    // The event is built by hand so that it reports the left button as held. From the press at
    // (10, 5) to (40, 25) the line must travel by (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), surface->mapToGlobal(QPointF(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    EXPECT_EQ(line->pos(), start + QPoint(30, 20));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(window->state.dragging, 0);
    EXPECT_EQ(window->state.helpIndex, 2) << "moving over the help line keeps its text";
}

// The help line can hold the focus, so keys typed there must still reach state.lastKeyCode: 27 for
// Escape, 13 for Return.
TEST_F(HelpLineTest, KeyReleasedInTheHelpLineIsHandedToTheTextListing) {
    hover(window->Command4);
    window->activateWindow();
    window->Text2->setFocus();
    QTest::keyClick(window->Text2, Qt::Key_Escape);
    EXPECT_EQ(window->state.lastKeyCode, 27);
    QTest::keyClick(window->Text2, Qt::Key_Return);
    EXPECT_EQ(window->state.lastKeyCode, 13);
}

} // namespace
} // namespace zorb::test
