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
        auto* control = static_cast<QWidget*>(watched);
        if (control->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        if (hiders_.contains(control)) {
            hideHelpLine(w_);
        } else if (auto choice = choices_.constFind(control); choice != choices_.constEnd()) {
            w_.state.helpIndex = w_.state.fileMode == 0 ? choice->first : choice->second;
            showHelp(w_);
        }
        return false;
    }

private:
    void track(QWidget* control) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

    MainWindow& w_;
    QHash<QWidget*, std::pair<int, int>> choices_;
    QSet<QWidget*> hiders_;
};

void installHelpChoices(MainWindow& w) {
    auto* h = new HelpChooser(w);
    h->choose(w.Command1, 1, 31);
    h->choose(w.Command4, 2);
    h->choose(w.Command11, 3);
    h->choose(w.Command12, 3);
    h->choose(w.Command2, 4);
    h->choose(w.Command6, 5);
    h->choose(w.Label3, 6);
    h->choose(w.Command3, 7, 16);
    h->choose(w.Command10, 8);
    h->choose(w.Command15, 8);
    h->choose(w.Command16, 8);
    h->choose(w.Command8, 9);
    h->choose(w.Label4, 10);
    h->choose(w.Text5, 11);
    h->choose(w.Label1, 12, 15);
    h->choose(w.Command14, 13, 15);
    h->choose(w.Command13, 14, 15);
    h->choose(w.Label2, 17);
    h->choose(w.Text3, 21, 18);
    h->choose(w.Command29, 19);
    h->choose(w.Command30, 19);
    h->choose(w.Command25, 20);
    h->choose(w.Command22, 22, 24);
    h->choose(w.Command23, 23);
    h->choose(w.Grid1->viewport(), 25, 26);
    h->choose(w.Text4, 27, 28);
    h->choose(w.Command35, 29);
    h->choose(w.Label5, 30);
    h->choose(w.Command34, 32);
    h->choose(w.Command36, 33);
    h->choose(w.Command37, 34);
    h->choose(w.List2->viewport(), 35);
    h->choose(w.List3->viewport(), 35);
    h->choose(w.Command5, 36);
    h->choose(w.Command9, 36);
    h->choose(w.Picture1, 37);
    h->choose(w.Label6, 38);
    h->choose(w.Label9, 38);
    h->choose(w.Label13, 38);
    h->choose(w.Command21, 39);
    h->choose(w.Command18, 40);
    h->choose(w.Text8, 41);
    h->choose(w.Command19, 42);
    h->choose(w.Command20, 43);
    h->choose(w.Command24, 44);
    h->choose(w.Command31, 45);
    h->choose(&w, 46);
    h->choose(w.Picture3, 46);
    h->choose(w.Label8, 47);
    h->hideOver(w.Picture5);
    h->hideOver(w.Dir1->viewport());
    h->hideOver(w.File1->viewport());
}

} // namespace

void initHelpTexts(MainWindow& w) {
    w.state.helpTexts = initialHelpTexts();
}

void showHelp(MainWindow& w) {
    if (w.state.helpOn != 1)
        return;
    const QString text = w.state.helpTexts.value(w.state.helpIndex);
    if (w.Text2->text() != text)
        w.Text2->setText(text);
    const int height = twipsToPixels(helpLineHeight(text));
    if (w.Text2->height() != height)
        w.Text2->resize(w.Text2->width(), height);
    if (w.Text2->isHidden())
        w.Text2->show();
}

void toggleHelp(MainWindow& w) {
    if (w.state.helpOn == 0) {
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
