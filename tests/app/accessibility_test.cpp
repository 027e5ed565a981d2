#include "app/accessible_names.h"
#include "app/mode_switch.h"
#include "bank/entry/currency_switch.h"
#include "bank/printing.h"
#include "platform/click_label.h"
#include "platform/command_button.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QRegularExpression>

namespace zorb::test {
namespace {

using AccessibilityTest = WindowTest;

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* accessibleOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// Every control the window declares, by its object name, wherever it sits.
QList<QWidget*> controlsOf(MainWindow& w) {
    // The anchors and the closing digits keep out the helper widgets that Qt puts inside a
    // control, such as a scroll area's viewport, which bears another name.
    static const QRegularExpression controlName(
        QStringLiteral("^(Command|Text|Label|Picture|List|Grid|Dir|File|Drive)\\d+$"));
    QList<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (controlName.match(c->objectName()).hasMatch())
            controls.append(c);
    return controls;
}

// In both modes: every control has a name, unique among the controls of its panel.
TEST_F(AccessibilityTest, EveryControlHasANameOfItsOwnInItsPanel) {
    start();
    for (const char* mode : {"banca", "testi"}) {
        const QList<QWidget*> controls = controlsOf(*window);
        // A control added to or taken from the window changes this number. The count is the same
        // in both modes because findChildren also returns hidden widgets.
        EXPECT_EQ(controls.size(), 62) << mode;
        // Maps a panel and a name to the control that first used it, so a clash can report both
        // object names.
        QHash<QPair<QWidget*, QString>, QString> seen;
        for (QWidget* c : controls) {
            const QString name = accessibleOf(c)->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << qPrintable(c->objectName()) << " " << mode;
            const auto key = qMakePair(c->parentWidget(), name);
            EXPECT_FALSE(seen.contains(key))
                << qPrintable(c->objectName()) << " and " << qPrintable(seen.value(key))
                << " are both \"" << qPrintable(name) << "\" in " << mode;
            seen.insert(key, c->objectName());
        }
        // The first pass runs in bank mode and this call prepares the text mode for the second;
        // after the loop the window is back in bank mode.
        switchMode(*window);
    }
    // The reverse check: an entry in the name table whose control does not exist would otherwise
    // go unnoticed.
    for (const AccessibleName& n : accessibleNames())
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(n.control)), nullptr) << n.control;
}

TEST_F(AccessibilityTest, BoxesAndOneLetterButtonsSayWhatTheyAre) {
    start();
    struct Case {
        QWidget* control;
        const char* name;
    } cases[] = {
        {window->Text3, "Data"},
        {window->Text4, "Causale"},
        {window->Text5, "Importo"},
        {window->Command11, "Svuota la data"},
        {window->Command29, "Giorno successivo"},
        {window->Command5, "Prima riga"},
        {window->Command9, "Ultima riga"},
        // A label keeps its caption after its name: it is what it shows.
        {window->Label8, "Un anno indietro: gg/mm/aa"},
        {window->Label10, "Causale max 28 caratteri"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accessibleOf(c.control)->text(QAccessible::Name), QString::fromUtf8(c.name))
            << qPrintable(c.control->objectName());
    // Text3 and Text4 serve both modes, so their names must change with the mode: "Data" becomes
    // "Numero del record" and "Causale" becomes "Testo".
    switchMode(*window);
    EXPECT_EQ(accessibleOf(window->Text3)->text(QAccessible::Name),
              QStringLiteral("Numero del record"));
    EXPECT_EQ(accessibleOf(window->Text4)->text(QAccessible::Name), QStringLiteral("Testo"));
}

// Each control's help text of the current mode is its description.
TEST_F(AccessibilityTest, HelpTextsAreTheDescriptionsOfTheMode) {
    start();
    const QStringList& help = window->state.helpTexts;
    // The numbers are indexes into state.helpTexts, one for each mode. Text3, for example, takes
    // text 21 in bank mode and 18 in text mode, while Label2 keeps 17 in both.
    struct Case {
        QWidget* control;
        int bank;
        int text;
    } cases[] = {
        {window->Command1, 1, 31}, {window->Text3, 21, 18},  {window->Text4, 27, 28},
        {window->Grid1, 25, 26},   {window->Label2, 17, 17}, {window->Command11, 3, 3},
    };
    for (int mode : {0, 1}) {
        for (const Case& c : cases)
            EXPECT_EQ(accessibleOf(c.control)->text(QAccessible::Description),
                      help.value(mode == 0 ? c.bank : c.text))
                << qPrintable(c.control->objectName()) << " mode " << mode;
        switchMode(*window);
    }
}

// The three switches are checkable buttons whose state follows what they switch.
TEST_F(AccessibilityTest, SwitchesAreToggleButtonsWithTheirState) {
    start();
    auto checked = [](ClickLabel* l) {
        QAccessibleInterface* a = accessibleOf(l);
        EXPECT_EQ(a->role(), QAccessible::CheckBox) << qPrintable(l->objectName());
        EXPECT_TRUE(a->state().checkable) << qPrintable(l->objectName());
        return bool(a->state().checked);
    };
    EXPECT_FALSE(checked(window->Label1));
    EXPECT_FALSE(checked(window->Label2));
    EXPECT_TRUE(checked(window->Label3));
    EXPECT_EQ(accessibleOf(window->Label1)->text(QAccessible::Name),
              QStringLiteral("Importi in euro"));

    switchCurrency(*window);
    togglePrinter(*window);
    EXPECT_TRUE(checked(window->Label1));
    EXPECT_TRUE(checked(window->Label2));
    // The reader's own action works the switch as a click does.
    accessibleOf(window->Label3)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->state.fileMode, 1);
    EXPECT_FALSE(checked(window->Label3));
    // Any other label stays text.
    EXPECT_EQ(accessibleOf(window->Label4)->role(), QAccessible::StaticText);
}

// Every button of the window presses on Enter; the labels that are commands take the focus from
// Tab and are pressed by Enter or Space, held or not; the other labels stay out of the way.
TEST_F(AccessibilityTest, EveryCommandIsWorkedFromTheKeyboard) {
    start();
    for (QPushButton* b : window->findChildren<QPushButton*>())
        EXPECT_NE(qobject_cast<CommandButton*>(b), nullptr) << qPrintable(b->objectName());
    const QList<ClickLabel*> commands = {window->Label8,  window->Label1, window->Label2,
                                         window->Label3,  window->Label6, window->Label9,
                                         window->Label13, window->Label15};
    for (ClickLabel* l : window->findChildren<ClickLabel*>())
        EXPECT_EQ(l->focusPolicy(), commands.contains(l) ? Qt::TabFocus : Qt::NoFocus)
            << qPrintable(l->objectName());

    window->activateWindow();
    struct Case {
        QWidget* control;
        Qt::Key key;
        int days; // the date box moves by this many days, once
    } cases[] = {
        {window->Command29, Qt::Key_Return, 1},
        {window->Command30, Qt::Key_Enter, -1},
        {window->Command29, Qt::Key_Space, 1},
    };
    const auto shown = [this] {
        return QDate::fromString(window->Text3->text(), QStringLiteral("dd/MM/yy")).addYears(100);
    };
    window->Text3->setText(QStringLiteral("22/12/26"));
    for (const Case& c : cases) {
        const QDate before = shown();
        c.control->setFocus();
        QTest::keyPress(c.control, c.key);
        QKeyEvent held(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(c.control, &held);
        QTest::keyRelease(c.control, c.key);
        EXPECT_EQ(shown(), before.addDays(c.days)) << qPrintable(c.control->objectName());
    }
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        window->Text3->clear();
        window->Label8->setFocus();
        QTest::keyClick(window->Label8, key);
        EXPECT_EQ(shown(), QDate(2025, 12, 22)) << "365 days back";
    }
    // A click on a switch does not give it the focus, as on any label.
    window->Text4->setFocus();
    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_EQ(window->state.euroMode, 1);
    EXPECT_NE(QApplication::focusWidget(), window->Label1);
}

// Tab walks the strip, the command row and then the grid.
TEST_F(AccessibilityTest, TabFollowsTheReadingOrder) {
    start();
    const QList<QWidget*> order = readingOrder(*window);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget* next = order[i - 1]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || next->parentWidget() == order[i - 1] ||
               !order.contains(next))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i]) << "after " << qPrintable(order[i - 1]->objectName());
    }
    // Real Tab presses from the first control: once round and back to it; Shift+Tab back.
    window->activateWindow();
    window->Label8->setFocus();
    const QString strip = QStringLiteral(
        "Label8 Command25 Command29 Command30 Command11 Command12 Command22 Command23 Command8 "
        "Text3 Text4 Text5");
    const QString commandRow = QStringLiteral(
        "Label2 Command2 Command1 Command3 Command4 Command5 Command13 Label3 Command14 "
        "Command9 Command10 Command15 Command16 Command7 Command6 Label1");
    const auto walk = [](Qt::KeyboardModifiers modifiers, int steps) {
        QStringList visited;
        for (int i = 0; i < steps && QApplication::focusWidget(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        }
        return visited.join(' ');
    };
    EXPECT_EQ(walk(Qt::NoModifier, 30), strip + ' ' + commandRow + QStringLiteral(" Grid1 Label8"));
    window->Grid1->setFocus();
    EXPECT_EQ(walk(Qt::ShiftModifier, 3), QStringLiteral("Grid1 Label1 Command6"));
}

} // namespace
} // namespace zorb::test
