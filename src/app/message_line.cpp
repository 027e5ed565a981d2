#include "app/message_line.h"

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/memo_box.h"

namespace zorb {

void showMessage(MainWindow& w) {
    if (w.state.messageText.isEmpty())
        w.state.messageText = QStringLiteral("Comando Errato !");
    w.Text6->setText(w.state.messageText);
    w.Text6->show();
    w.Text6->announce();
    w.clock.letEventsRun();
    w.clock.wait(1000);
    w.Text6->hide();
    w.state.messageText.clear();
    setBackColour(w.Text6, colourOf(w.state.errorColour));
}

void showNotice(MainWindow& w) {
    setBackColour(w.Text6, colourOf(w.state.noticeColour));
    showMessage(w);
}

void showMessage(MainWindow& w, const QString& text) {
    w.state.messageText = text;
    showMessage(w);
}

void showNotice(MainWindow& w, const QString& text) {
    w.state.messageText = text;
    showNotice(w);
}

void showFailure(MainWindow& w, const QString& text) {
    setBackColour(w.Text6, colourOf(w.state.errorColour));
    showMessage(w, text);
}

void showStatus(MainWindow& w) {
    setBackColour(w.Text6, colourOf(w.state.noticeColour));
    w.Text6->show();
    w.Text6->setText(w.state.messageText);
    w.Text6->announce();
}

void hideMessage(MainWindow& w) {
    w.Text6->hide();
    setBackColour(w.Text6, colourOf(w.state.errorColour));
}

} // namespace zorb
