#pragma once

#include "support/window_fixture.h"

#include <QStringList>
#include <functional>

namespace zorb::test {

// A started window without configuration, with what the message line showed and the grid's
// cells at hand.
class StartedWindowTest : public WindowTest {
protected:
    void SetUp() override;

    void clickRead(); // "Leggi"

    QString cell(int r, int c) const;
    QStringList row(int r) const;
    // A mouse click on the cell, scrolled into view first.
    void clickCell(int r, int c);

    // What Ctrl+V does with the text on the clipboard.
    static void paste(QWidget* box, const QString& text);

    // Runs once, while the next timed message is shown: what a user does meanwhile.
    void duringNextMessage(std::function<void()> action) { duringMessage_ = std::move(action); }

    QStringList messages;    // the message line at each timed message
    QStringList redMessages; // those of them shown in the error colour

private:
    std::function<void()> duringMessage_;
};

} // namespace zorb::test
