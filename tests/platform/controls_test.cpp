#include "platform/click_label.h"
#include "platform/command_button.h"
#include "platform/drag_panel.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"

#include "support/qt_print.h"
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zorb {
namespace {

// Both Return and Enter give 13. A letter gives the code of its capital, 65 for A, although the
// box receives a small a.
TEST(TextBox, ReportsKeyReleasesAsTheProgramsKeyCodes) {
    TextBox box{QString()};
    std::vector<int> codes;
    QObject::connect(&box, &TextBox::keyReleased, [&](int code) { codes.push_back(code); });
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_5})
        QTest::keyClick(&box, key);
    EXPECT_EQ(codes, (std::vector<int>{13, 13, 27, 65, 53}));
    EXPECT_EQ(box.text(), QStringLiteral("a5")) << "the keys still reach the box";
}

TEST(TextBox, ReportsTheMouseWithItsPositionInside) {
    TextBox box(QStringLiteral("0612345678"));
    box.resize(120, 20);
    QSignalSpy pressed(&box, &TextBox::mousePressed);
    QSignalSpy released(&box, &TextBox::mouseReleased);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 6));
    ASSERT_EQ(pressed.count(), 1);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(pressed[0][0].toPoint(), QPoint(10, 5));
    EXPECT_EQ(released[0][0].toPoint(), QPoint(60, 6));
}

// The label is 49 wide, so a release at x 80 lies outside it and gives no click even though the
// press was inside. The right button gives none either, which leaves the count at 1.
TEST(ClickLabel, ClicksOnlyWhenReleasedOverIt) {
    ClickLabel label(QStringLiteral("Stampa"));
    label.resize(49, 17);
    QSignalSpy clicked(&label, &ClickLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(80, 5)); // dragged off first
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
}

// A key held down repeats its press; what it does comes once.
void holdAndRelease(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
        QApplication::sendEvent(control, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(control, &release);
}

TEST(CommandButtonAndClickLabel, EnterOrSpacePressesOnceHeldOrNot) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int buttonClicks;
        int commandClicks; // a label made a command; a plain label takes no key
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1, 1},
        {Qt::Key_Space, Qt::NoModifier, 1, 1},  {Qt::Key_Return, Qt::ShiftModifier, 0, 0},
        {Qt::Key_A, Qt::NoModifier, 0, 0},
    };
    for (const Case& c : cases) {
        CommandButton button(QStringLiteral("Salva"));
        ClickLabel command(QStringLiteral("Stampa"));
        command.makeCommand();
        ClickLabel plain(QStringLiteral("Lit"));
        QSignalSpy buttonClicked(&button, &QPushButton::clicked);
        QSignalSpy commandClicked(&command, &ClickLabel::clicked);
        QSignalSpy plainClicked(&plain, &ClickLabel::clicked);
        holdAndRelease(&button, c.key, c.modifiers);
        holdAndRelease(&command, c.key, c.modifiers);
        holdAndRelease(&plain, c.key, c.modifiers);
        EXPECT_EQ(buttonClicked.count(), c.buttonClicks) << c.key;
        EXPECT_EQ(commandClicked.count(), c.commandClicks) << c.key;
        EXPECT_EQ(plainClicked.count(), 0) << c.key;
    }
    // Enter acts on its press: its release may reach whatever the press opened.
    CommandButton button(QStringLiteral("Salva"));
    ClickLabel command(QStringLiteral("Stampa"));
    command.makeCommand();
    QSignalSpy buttonClicked(&button, &QPushButton::clicked);
    QSignalSpy commandClicked(&command, &ClickLabel::clicked);
    QTest::keyPress(&button, Qt::Key_Return);
    QTest::keyPress(&command, Qt::Key_Return);
    EXPECT_EQ(buttonClicked.count(), 1);
    EXPECT_EQ(commandClicked.count(), 1);
    // Tab reaches a command, not a plain label; a click leaves the focus where it was.
    EXPECT_EQ(command.focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(ClickLabel(QStringLiteral("Lit")).focusPolicy(), Qt::NoFocus);
}

// A release whose press went elsewhere (to a dialog that has closed since) reports nothing.
TEST(TextBoxAndMemoBox, ReportOnlyReleasesOfKeysPressedInThem) {
    TextBox text{QString()};
    MemoBox memo;
    for (QWidget* box : {static_cast<QWidget*>(&text), static_cast<QWidget*>(&memo)}) {
        std::vector<int> codes;
        const auto record = [&](int code) { codes.push_back(code); };
        if (box == &text)
            QObject::connect(&text, &TextBox::keyReleased, record);
        else
            QObject::connect(&memo, &MemoBox::keyReleased, record);
        QTest::keyRelease(box, Qt::Key_Return);
        holdAndRelease(box, Qt::Key_Return, Qt::NoModifier);
        QTest::keyRelease(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_EQ(codes, (std::vector<int>{13, 27})) << qPrintable(box->metaObject()->className());
    }
}

TEST(DragPanel, ReportsPressMoveAndReleaseOverItsBackground) {
    DragPanel panel;
    panel.resize(200, 80);
    std::vector<QString> seen;
    QObject::connect(&panel, &DragPanel::mousePressed, [&](QPoint p) {
        seen.push_back(QStringLiteral("press %1,%2").arg(p.x()).arg(p.y()));
    });
    QObject::connect(&panel, &DragPanel::mouseMoved, [&](QPoint p, Qt::MouseButtons b) {
        seen.push_back(QStringLiteral("move %1,%2 %3").arg(p.x()).arg(p.y()).arg(int(b)));
    });
    QObject::connect(&panel, &DragPanel::mouseReleased, [&](QPoint p) {
        seen.push_back(QStringLiteral("release %1,%2").arg(p.x()).arg(p.y()));
    });
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    // The move is built by hand so that it carries the left button as held while no button
    // changes. That held button is the 1 at the end of "move 30,15 1".
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 15), panel.mapToGlobal(QPointF(30, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &move);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(30, 15));
    // Comparing the whole list checks the order too, and that no further signal came.
    EXPECT_EQ(seen,
              (std::vector<QString>{QStringLiteral("press 10,10"), QStringLiteral("move 30,15 1"),
                                    QStringLiteral("release 30,15")}));
}

} // namespace
} // namespace zorb
