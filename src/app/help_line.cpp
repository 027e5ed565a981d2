/*
 * Shows a help text for the control under the mouse in the box Text2, and gives the same texts to
 * screen readers as descriptions. A single table, helpChoices, pairs controls with text numbers
 * for each mode; an event filter turns mouse moves into a number in w.state.helpIndex, and
 * showHelp displays that text while helpOn is 1. initHelpTexts must fill w.state.helpTexts before
 * the texts can be shown, and connectHelpLine installs the filter and the Help button.
 */
#include "app/help_texts.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "app/window_drag.h"
#include "platform/click_label.h"
#include "platform/drag_panel.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "text/text_listing.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>

namespace zorb {

namespace {

// Chooses the help text of the control under the mouse. Only moves over a control itself
// count: a move that reaches a container from one of its children (which ignored it) is
// skipped, so a panel's text never replaces its child's.
class HelpChooser : public QObject {
public:
    explicit HelpChooser(MainWindow& w) : QObject(&w), w_(w) {}

    void choose(QWidget* control, int bankIndex, int textIndex) {
        track(control);
        choices_.insert(control, {bankIndex, textIndex});
    }
    void choose(QWidget* control, int index) { choose(control, index, index); }
    void hideOver(QWidget* control) {
        track(control);
        hiders_.insert(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove)
            return false;
        // The filter is installed by track alone, which takes widgets, so the cast holds.
        auto* control = static_cast<QWidget*>(watched);
        if (control->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        if (hiders_.contains(control)) {
            hideHelpLine(w_);
        } else if (auto choice = choices_.constFind(control); choice != choices_.constEnd()) {
            w_.state.helpIndex = w_.state.fileMode == 0 ? choice->first : choice->second;
            showHelp(w_);
        }
        // Returning false lets the move go on to the control, which handles it as if no filter
        // were there.
        return false;
    }

private:
    void track(QWidget* control) {
        // Without tracking, Qt reports moves only while a mouse button is held.
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

    MainWindow& w_;
    QHash<QWidget*, std::pair<int, int>> choices_;
    QSet<QWidget*> hiders_;
};

// The help texts of the controls by number, in bank and in text mode.
struct HelpChoice {
    QWidget* control;
    int bankIndex;
    int textIndex;
};

// Scroll areas receive the mouse on their viewport, so the grid and the lists are entered by it.
// The numbers are positions in initialHelpTexts: Command3 shows text 7 in bank mode and 16 in text
// mode.
QList<HelpChoice> helpChoices(MainWindow& w) {
    return {
        {w.Command1, 1, 31},
        {w.Command4, 2, 2},
        {w.Command11, 3, 3},
        {w.Command12, 3, 3},
        {w.Command2, 4, 4},
        {w.Command6, 5, 5},
        {w.Label3, 6, 6},
        {w.Command3, 7, 16},
        {w.Command10, 8, 8},
        {w.Command15, 8, 8},
        {w.Command16, 8, 8},
        {w.Command8, 9, 9},
        {w.Label4, 10, 10},
        {w.Text5, 11, 11},
        {w.Label1, 12, 15},
        {w.Command14, 13, 15},
        {w.Command13, 14, 15},
        {w.Label2, 17, 17},
        {w.Text3, 21, 18},
        {w.Command29, 19, 19},
        {w.Command30, 19, 19},
        {w.Command25, 20, 20},
        {w.Command22, 22, 24},
        {w.Command23, 23, 23},
        {w.Grid1->viewport(), 25, 26},
        {w.Text4, 27, 28},
        {w.Command35, 29, 29},
        {w.Label5, 30, 30},
        {w.Command34, 32, 32},
        {w.Command36, 33, 33},
        {w.Command37, 34, 34},
        {w.List2->viewport(), 35, 35},
        {w.List3->viewport(), 35, 35},
        {w.Command5, 36, 36},
        {w.Command9, 36, 36},
        {w.Picture1, 37, 37},
        {w.Label6, 38, 38},
        {w.Label9, 38, 38},
        {w.Label13, 38, 38},
        {w.Command21, 39, 39},
        {w.Command18, 40, 40},
        {w.Text8, 41, 41},
        {w.Command19, 42, 42},
        {w.Command20, 43, 43},
        {w.Command24, 44, 44},
        {w.Command31, 45, 45},
        {&w, 46, 46},
        {w.Picture3, 46, 46},
        {w.Label8, 47, 47},
    };
}

void installHelpChoices(MainWindow& w) {
    // Owned by the window. Each call would add another filter to the same controls, so this runs
    // once per window.
    auto* h = new HelpChooser(w);
    for (const HelpChoice& c : helpChoices(w))
        h->choose(c.control, c.bankIndex, c.textIndex);
    h->hideOver(w.Picture5);
    h->hideOver(w.Dir1->viewport());
    h->hideOver(w.File1->viewport());
}

// A viewport's help describes its scroll area, the control a screen reader meets.
QWidget* describedControl(QWidget* control) {
    // The table holds the window itself, whose parent may be null; the cast then gives null and
    // the control is returned unchanged.
    auto* area = qobject_cast<QAbstractScrollArea*>(control->parentWidget());
    return area && area->viewport() == control ? area : control;
}

} // namespace

void initHelpTexts(MainWindow& w) {
    // Stored first, because describeControls reads the texts from the state.
    w.state.helpTexts = initialHelpTexts();
    describeControls(w);
}

// The descriptions depend on the mode, so they hold only until fileMode changes; then this must
// run again.
void describeControls(MainWindow& w) {
    const bool textMode = w.state.fileMode != 0;
    for (const HelpChoice& c : helpChoices(w))
        describedControl(c.control)->setAccessibleDescription(
            w.state.helpTexts.value(textMode ? c.textIndex : c.bankIndex));
}

void showHelp(MainWindow& w) {
    if (w.state.helpOn != 1)
        return;
    const QString text = w.state.helpTexts.value(w.state.helpIndex);
    // Runs on every mouse move over a control, so text, size and visibility are touched only when
    // they differ.
    if (w.Text2->text() != text)
        w.Text2->setText(text);
    // A text of 100 characters needs 3 rows, 720 twips, before the change to pixels.
    const int height = twipsToPixels(helpLineHeight(text));
    if (w.Text2->height() != height)
        w.Text2->resize(w.Text2->width(), height);
    if (w.Text2->isHidden())
        w.Text2->show();
}

void toggleHelp(MainWindow& w) {
    if (w.state.helpOn == 0) {
        // Turning help on does not show the line yet; the next call of showHelp does.
        w.state.helpOn = 1;
        w.Command6->setText(QStringLiteral("HELP"));
    } else {
        w.Command6->setText(QStringLiteral("help"));
        w.Text2->hide();
        w.state.helpOn = 0;
        updateTitle(w);
    }
    focusGrid(w);
}

void hideHelpLine(MainWindow& w) {
    // helpOn stays as it is, so the line comes back at the next control that has a text.
    if (!w.Text2->isHidden())
        w.Text2->hide();
}

void connectHelpLine(MainWindow& w) {
    QObject::connect(w.Command6, &QPushButton::clicked, &w, [&w] { toggleHelp(w); });
    connectDrag(w, w.Text2, focusGrid);
    QObject::connect(w.Text2, &MemoBox::keyReleased, &w, [&w](int keyCode) {
        w.state.lastKeyCode = keyCode;
        listTextFile(w);
    });
    installHelpChoices(w);
}

} // namespace zorb
