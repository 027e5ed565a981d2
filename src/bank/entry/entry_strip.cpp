/*
 * Ties the widgets of the entry strip to free functions that take the window and keep their state
 * in it. It is meant to run once per window: a second run would connect every signal again, and
 * one click on the save button would save twice.
 */
#include "bank/entry/entry_strip.h"

#include "app/main_window.h"
#include "bank/entry/amount_box.h"
#include "bank/entry/causale_box.h"
#include "bank/entry/currency_switch.h"
#include "bank/entry/date_box.h"
#include "bank/entry/delete_command.h"
#include "bank/entry/grid_pick_up.h"
#include "bank/entry/save_command.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb {

void connectEntryStrip(MainWindow& w) {
    const std::pair<QPushButton*, void (*)(MainWindow&)> buttons[] = {
        {w.Command25, toggleDayStep},    {w.Command29, stepDateForward},
        {w.Command30, stepDateBackward}, {w.Command11, clearDateBox},
        {w.Command12, clearCausaleBox},  {w.Command8, cycleAmount},
        {w.Command22, saveCommand},      {w.Command23, deleteCommand},
    };
    // The handler is copied into the lambda because the array ends with this function. The window
    // as context drops the connection when it is destroyed, so the reference is not used after
    // that.
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QPushButton::clicked, &w, [&w, run = handler] { run(w); });
    QObject::connect(w.Label8, &ClickLabel::clicked, &w, [&w] { yearBack(w); });
    QObject::connect(w.Label1, &ClickLabel::clicked, &w, [&w] { switchCurrency(w); });

    QObject::connect(w.Text3, &TextBox::textChanged, &w, [&w] { dateChanged(w); });
    QObject::connect(w.Text3, &TextBox::keyReleased, &w,
                     [&w](int keyCode) { dateKeyReleased(w, keyCode); });
    // Unlike the other two boxes this one follows keys, so code that sets its text must refresh
    // the counter itself.
    QObject::connect(w.Text4, &TextBox::keyReleased, &w,
                     [&w](int keyCode) { causaleKeyReleased(w, keyCode); });
    QObject::connect(w.Text5, &TextBox::textChanged, &w, [&w] { amountChanged(w); });
    w.Text5->acceptTyped = [&w](QChar typed) { return acceptAmountCharacter(w, typed); };

    QObject::connect(w.Grid1, &Grid::clicked, &w, [&w] { pickUpCell(w); });
    QObject::connect(w.Grid1, &Grid::doubleClicked, &w, [&w] { gridDoubleClicked(w); });
}

} // namespace zorb
