#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "support/bank_files.h"
#include "support/pseudo_terminal.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

// Fails the test on any mouse event anywhere in the program.
class NoMouse : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            ADD_FAILURE() << "a mouse event reached " << qPrintable(target->objectName());
            break;
        default:
            break;
        }
        return false;
    }
};

class KeyboardOnlyTest : public WindowTest {
protected:
    void SetUp() override {
        dir.write(QStringLiteral("zorb.cfg"),
                  "*conto.dat\r\n>note.txt\r\n:9600,n,8,1*" + modem.device().toLatin1() + "\r\n");
        dir.write(QStringLiteral("conto.dat"), bankFileOf({{"01/12/26", "stipendio", "100000"}}));
        dir.write(QStringLiteral("note.txt"), "Bianchi 0234\r\n");
        qApp->installEventFilter(&noMouse);
    }
    void TearDown() override { qApp->removeEventFilter(&noMouse); }

    static QWidget* focus() { return QApplication::focusWidget(); }
    // Tab, as often as it takes, until the control has the focus.
    void tabTo(QWidget* control) {
        for (int i = 0; i < 80 && focus() != control; ++i)
            QTest::keyClick(focus(), Qt::Key_Tab);
        ASSERT_EQ(focus(), control) << qPrintable(control->objectName());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), key, modifiers);
    }
    // Down the grid from its top until the column holds the text.
    void gridDownTo(int col, const QString& text) {
        Grid& grid = *window->Grid1;
        ASSERT_EQ(focus(), &grid);
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int c = 0; c < col; ++c)
            press(Qt::Key_Right);
        for (int i = 0; i < 40 && !grid.text().contains(text); ++i)
            press(Qt::Key_Down);
        ASSERT_TRUE(grid.text().contains(text)) << qPrintable(text);
    }

    NoMouse noMouse;
    PseudoTerminal modem;
};

TEST_F(KeyboardOnlyTest, AMovementSavedPickedAndDeletedThenANumberDialled) {
    start();
    ASSERT_TRUE(window->isActiveWindow()) << "the window takes the keyboard as it opens";
    ASSERT_NE(focus(), nullptr);

    tabTo(window->Text3);
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus(), QStringLiteral("20/12/26"));
    tabTo(window->Text4);
    QTest::keyClicks(focus(), QStringLiteral("pizza"));
    tabTo(window->Text5);
    QTest::keyClicks(focus(), QStringLiteral("-15000"));
    tabTo(window->Command22);
    dialogs.expectQuestion(true); // the dialog's own keys are the desktop's
    press(Qt::Key_Return);
    ASSERT_TRUE(fileBytes(QStringLiteral("conto.dat")).contains("PIZZA"));

    // Its number picked in the grid, then "Canc".
    gridDownTo(0, QStringLiteral("2"));
    press(Qt::Key_Return);
    EXPECT_EQ(window->state.selectedRecordNumber, 2);
    tabTo(window->Command23);
    dialogs.expectQuestion(true);
    press(Qt::Key_Return);
    EXPECT_FALSE(fileBytes(QStringLiteral("conto.dat")).contains("PIZZA"));
    EXPECT_TRUE(fileBytes(QStringLiteral("conto.dat")).contains("STIPENDIO"));

    // The notebooks: a line appended, picked up from the grid, its number dialled.
    tabTo(window->Label3);
    press(Qt::Key_Space);
    ASSERT_EQ(window->state.fileMode, 1);
    tabTo(window->Text4);
    QTest::keyClicks(focus(), QStringLiteral("Rossi 06 12345678 casa"));
    tabTo(window->Command22);
    dialogs.expectQuestion(true);
    press(Qt::Key_Return);
    EXPECT_TRUE(fileBytes(QStringLiteral("note.txt")).contains("Rossi 06 12345678 casa"));

    tabTo(window->Grid1);
    gridDownTo(1, QStringLiteral("Rossi"));
    press(Qt::Key_Return);
    ASSERT_EQ(window->Text4->text(), QStringLiteral("Rossi 06 12345678 casa"));
    tabTo(window->Text4);
    press(Qt::Key_Home);
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Right);
    QTest::keyPress(focus(), Qt::Key_Shift);
    for (int i = 0; i < 11; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyRelease(focus(), Qt::Key_Shift);
    ASSERT_EQ(window->Text8->text(), QStringLiteral("0612345678"));
    tabTo(window->Command18);
    press(Qt::Key_Return);
    EXPECT_EQ(modem.received(), QByteArray("atdt0612345678\r\n"));
}

} // namespace
} // namespace zorb::test
