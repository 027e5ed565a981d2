#include "bank/entry/currency_switch.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/register_read.h"
#include "platform/click_label.h"
#include "platform/text_box.h"

namespace zorb {

void switchCurrency(MainWindow& w) {
    SharedState& s = w.state;
    if (s.fileMode != 0) {
        s.messageText = QStringLiteral("Comando riservato cc Banca !");
        showMessage(w);
        return;
    }
    const bool toLire = w.Label1->text() == QLatin1String("Euro");
    w.Label7->setText(toLire ? QStringLiteral("Eu") : QStringLiteral("Lit"));
    w.Label1->setText(toLire ? QStringLiteral("Lire") : QStringLiteral("Euro"));
    w.Label11->setText(toLire ? QStringLiteral("Lit") : QStringLiteral("Eu"));
    s.euroMode = toLire ? 0 : 1;
    // The amount typed stays in sight as the equivalent; its conversion is the one to edit.
    const QString typed = w.Text5->text();
    w.Text5->setText(w.Label4->text());
    w.Label4->setText(typed);
    readCommand(w);
}

} // namespace zorb
