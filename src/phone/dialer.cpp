#include "phone/dialer.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "app/window_drag.h"
#include "phone/call_log.h"
#include "phone/call_log_lines.h"
#include "phone/dial_rules.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drag_panel.h"
#include "platform/key_codes.h"
#include "platform/phone_handler.h"
#include "platform/serial_line.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb {

void pickNumber(MainWindow& w) {
    if (w.state.fileMode != 1 || !w.Text4->hasSelectedText())
        return;
    const QString digits = digitsOf(w.Text4->selectedText());
    // A selection without digits changes nothing on the window, while "tel. 055-12 34" opens the
    // call panel with "0551234".
    if (digits.isEmpty())
        return;
    w.Picture5->hide();
    w.Picture1->show();
    w.Text8->setText(digits);
}

void addPrefix(MainWindow& w, const QString& prefix) {
    const QString number = withPrefix(w.Text8->text(), prefix);
    // A number that already begins with the prefix is left untouched, so a second click on the
    // same prefix adds nothing.
    if (number != w.Text8->text())
        w.Text8->setText(number);
}

namespace {

bool dialOnModem(MainWindow& w, const QString& number) {
    const SharedState& s = w.state;
    // Every step is tried even after one fails, and any failure is reported once.
    SerialLine& line = w.serial;
    // A line still open from an earlier dial is closed first, so that the settings and the port
    // are given to a closed one.
    bool ok = !line.isOpen() || line.close();
    // The call stands to the left of "&& ok" here and below; the other way round, an earlier
    // failure would skip it.
    ok = line.setSettings(s.workStrings[11]) && ok;
    ok = line.setPort(s.workStrings[12]) && ok;
    ok = line.open() && ok;
    ok = line.write(dialCommand(number)) && ok;
    if (!ok)
        w.dialogs.showOk(QStringLiteral("ZORB"),
                         QStringLiteral("Attenzione ! Errore nei settaggi della com ! ") +
                             s.workStrings[11] + QStringLiteral(" com ") + s.workStrings[12],
                         DialogIcon::None);
    return ok;
}

bool dialOnDesktop(MainWindow& w, const QString& number) {
    const QUrl url = telephoneUrl(number);
    // Checked before the handler is asked, so that a box with nothing to dial gets its own message
    // rather than the one about a missing program.
    if (url.isEmpty()) {
        showFailure(w, QStringLiteral("Nel numero non c'e' nulla da chiamare !"));
        return false;
    }
    if (!w.phone.dial(url)) {
        showFailure(w, QStringLiteral("Nessun programma del desktop chiama i numeri (tel:), "
                                      "chiamata non fatta !"));
        return false;
    }
    return true;
}

} // namespace

void dialNumber(MainWindow& w) {
    SharedState& s = w.state;
    hideLogButtons(w);
    const QString number = w.Text8->text();
    if (number.isEmpty())
        return;
    // A new dial ends the last one, as closing the port does for the modem.
    s.callOnDesktop = false;
    const bool onDesktop = isTelephonePort(s.workStrings[12]);
    // Only a dial that went through records a call; after a failure the start and the log line
    // keep their earlier values.
    if (!(onDesktop ? dialOnDesktop(w, number) : dialOnModem(w, number)))
        return;
    s.callOnDesktop = onDesktop;
    s.callDialled = 1;
    // One reading of the clock serves both the start and the stamp, so the logged duration runs
    // from the very time the line shows. Both are set before events run, so a click handled there
    // finds the call complete.
    s.callStart = w.clock.now();
    s.callLogLine = dialStamp(s.callStart);
    w.clock.letEventsRun();
    s.messageText = onDesktop ? QStringLiteral("Chiamata passata al telefono ! invio a fine")
                              : QStringLiteral("Alza la cornetta ! ed invio a fine");
    showStatus(w);
    w.Command19->setFocus();
}

void releaseModem(MainWindow& w) {
    SharedState& s = w.state;
    SerialLine& line = w.serial;
    // Read from the port itself, not from the configured name, so a change of the setting during a
    // call does not hide an open modem line.
    const bool onModem = line.isOpen();
    // With no call dialled, or neither an open port nor a desktop call, there is nothing to end
    // and the log buttons are not offered. A second "off" after a desktop call comes here too, as
    // the first one cleared callOnDesktop.
    if (s.callDialled != 1 || !(onModem || s.callOnDesktop)) {
        hideMessage(w);
        return;
    }
    // The desktop's telephone has no line to free: its call ends there, "off" only ends the
    // dial here, so that the call can be logged.
    s.callOnDesktop = false;
    if (onModem) {
        const bool reset = line.write(modemResetCommand());
        w.clock.letEventsRun();
        // The port stays open through the message's time: another "off" meanwhile resets
        // again.
        if (reset)
            showNotice(w, QStringLiteral("Chiusura linea modem"));
        else
            showFailure(w, QStringLiteral("Errore sulla porta del modem: atz0 non inviato, la "
                                          "linea puo' restare impegnata !"));
    }
    w.Command24->show();
    w.Command31->show();
    const QString status = QStringLiteral("A fine telefonata Salva o annulla !");
    s.messageText = status;
    showStatus(w);
    w.Command24->setFocus();
    if (onModem && !line.close()) {
        showFailure(w, QStringLiteral("Errore sulla porta del modem: la porta non si e' chiusa !"));
        // The failure takes the place of the prompt, so the prompt to save or discard is set and
        // shown again.
        s.messageText = status;
        showStatus(w);
    }
}

void hideLogButtons(MainWindow& w) {
    w.Command24->hide();
    w.Command31->hide();
}

void closeCallWindow(MainWindow& w) {
    // Goes first because it may show the log buttons and a prompt; the calls below take them away
    // again, so closing the window ends the call without logging it.
    releaseModem(w);
    hideLogButtons(w);
    w.Picture1->hide();
    hideMessage(w);
}

void giveUpLogging(MainWindow& w) {
    hideLogButtons(w);
    hideMessage(w);
}

void connectDialer(MainWindow& w) {
    QObject::connect(w.Text4, &TextBox::mouseReleased, &w, [&w] { pickNumber(w); });
    // Shift let go after Shift and the arrows is the keyboard's end of a selection.
    QObject::connect(w.Text4, &TextBox::keyReleased, &w, [&w](int keyCode) {
        if (keyCode == shiftKeyCode)
            pickNumber(w);
    });
    const std::pair<QPushButton*, void (*)(MainWindow&)> buttons[] = {
        {w.Command18, dialNumber},    {w.Command19, releaseModem}, {w.Command21, closeCallWindow},
        {w.Command31, giveUpLogging}, {w.Command24, logCall},
    };
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QPushButton::clicked, &w, [&w, run = handler] { run(w); });
    QObject::connect(w.Command20, &QPushButton::clicked, w.Text8, &TextBox::clear);
    for (ClickLabel* label : {w.Label6, w.Label9, w.Label13, w.Label15})
        QObject::connect(label, &ClickLabel::clicked, &w,
                         [&w, label] { addPrefix(w, label->text()); });
    connectDrag(w, w.Picture1);
}

} // namespace zorb
