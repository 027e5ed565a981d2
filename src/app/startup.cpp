#include "app/startup.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "app/mode_switch.h"
#include "bank/currency.h"
#include "bank/entry/currency_switch.h"
#include "bank/register_read.h"
#include "config/configuration.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>

namespace zorb {

namespace {

void setHeight(QWidget* control, int height) {
    control->resize(control->width(), height);
}

} // namespace

void startUp(MainWindow& w) {
    SharedState& s = w.state;
    w.Command7->setText(QStringLiteral("Libero"));

    s.crLf = QStringLiteral("\r\n");
    s.noticeColour = 32768;
    s.errorColour = 255;
    s.dayStep = 1;
    s.sixteenAt = QString(16, QLatin1Char('@'));
    s.shownDate = w.clock.now();

    w.Picture5->hide();

    s.appTitle = QStringLiteral("Zorb v.1.0k by Q. Vasen");
    w.setWindowTitle(s.appTitle);

    w.Text3->clear();
    w.Text4->clear();
    w.Text5->clear();
    w.Label12->setText(QString());

    w.Text6->hide();
    w.Text6->clear();

    setHeight(w.List2, twipsToPixels(2655));
    w.List3->move(w.List3->x(), w.List2->y());
    setHeight(w.List3, twipsToPixels(2655));

    s.lirePerEuro = lirePerEuro;
    w.Text8->clear();

    w.Text6->raise();
    w.Picture5->raise();
    w.Text2->raise();
    w.Text7->raise();

    w.Label5->setText(QStringLiteral("Scegli il file !"));

    initHelpTexts(w);
    setUpBankGrid(w);
    loadConfiguration(w);
    w.clock.letEventsRun();

    if (s.startInEuro == 1)
        switchCurrency(w);
    if (s.startInTextMode == 1)
        switchMode(w);
    w.clock.letEventsRun();
    if (s.fileMode == 0 && s.startInEuro == 0)
        readCommand(w);
    // The keyboard comes to the window as it opens, where no window manager gives it.
    w.activateWindow();
}

} // namespace zorb
