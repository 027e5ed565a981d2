/*
 * Reacts to the amount box: the rules come from amount_entry, while this code shows their
 * messages, writes the equivalent to Label4 and puts the cleaned text back. As messages let events
 * run, the box is compared with the text being handled after each one.
 */
#include "bank/entry/amount_box.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/entry/amount_entry.h"
#include "platform/click_label.h"
#include "platform/dialogs.h"
#include "platform/text_box.h"

namespace zorb {

namespace {

const QChar point = QLatin1Char('.');

// Each message lets events run; a change made meanwhile has been handled on its own and this
// run, working on an older text, stops.
bool showWhileUnchanged(MainWindow& w, const QString& message, const QString& text) {
    showMessage(w, message);
    return w.Text5->text() == text;
}

void removePoints(TextBox& box) {
    const qsizetype length = box.text().size();
    for (qsizetype at = 0; at < length; ++at) {
        // Read again each time, since setText is itself a change that may alter the box; the bound
        // check covers a text that got shorter.
        QString text = box.text();
        if (at < text.size() && text[at] == point)
            box.setText(text.remove(at, 1));
    }
}

} // namespace

void amountChanged(MainWindow& w) {
    const QString text = w.Text5->text();
    const AmountCleaning run = cleanAmountText(text, w.state.euroMode == 1, w.state.lirePerEuro);
    for (const QString& message : run.messages) {
        if (!showWhileUnchanged(w, message, text))
            return;
    }
    // Without an equivalent the label keeps what it showed.
    if (run.equivalent)
        w.Label4->setText(*run.equivalent);
    if (run.text != text) {
        w.Text5->setText(run.text); // cleaned further by its own change
        return;
    }
    // One beep and one message for each foreign character, so two for "12ab".
    for (qsizetype n = foreignCharacterCount(text); n > 0; --n) {
        w.dialogs.beep();
        if (!showWhileUnchanged(w, text + QStringLiteral("? Errore !!"), text))
            return;
    }
}

bool acceptAmountCharacter(MainWindow& w, QChar typed) {
    // With "12.5" in the box both a point and a comma are refused, but a further digit is
    // accepted.
    if (!w.Text5->text().contains(point) || (typed != point && typed != QLatin1Char(',')))
        return true;
    showMessage(w, QStringLiteral("Usa il punto SOLO per i decimali !"));
    return false;
}

void cycleAmount(MainWindow& w) {
    TextBox& box = *w.Text5;
    if (box.text().contains(point)) {
        removePoints(box);
    } else {
        const QString next = nextSignConvention(box.text());
        box.setText(next);
        // Written after the box, whose own change may set the label too.
        w.Label4->setText(next);
    }
    box.setFocus();
}

} // namespace zorb
