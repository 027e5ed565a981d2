#pragma once

#include "platform/drag_panel.h"
#include "support/pseudo_terminal.h"
#include "text/notebook_fixture.h"

namespace zorb::test {

// Text mode with the serial line configured on a pseudo-terminal standing in for the modem.
class PhoneTest : public NotebookTest {
protected:
    void SetUp() override;

    // Selects part of the text box and releases the mouse over it, as a drag does.
    void selectInTextBox(const QString& text, int start, int length);
    // The call window opened with the number, picked from a text box that holds only it.
    void openCallWindow(const QString& number);
    void click(QWidget* control);
    bool visible(QWidget* control) const { return control->isVisibleTo(window.get()); }
    QString shownMessage() const; // the message line, empty when hidden

    PseudoTerminal modem;
};

} // namespace zorb::test
