#include "bank/entry/date_box.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/entry/date_entry.h"
#include "bank/italian_names.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb {

namespace {

void stepDate(MainWindow& w, int direction) {
    SharedState& s = w.state;
    if (w.Text3->text().isEmpty())
        s.shownDate = w.clock.now();
    else
        s.shownDate = s.shownDate.addDays(direction * s.dayStep);
    showShownDate(w);
}

} // namespace

void dateChanged(MainWindow& w) {
    // In text mode the box holds a record number, which is no date.
    if (w.state.fileMode != 0)
        return;
    const QString text = w.Text3->text();
    if (const auto rewritten = rewrittenDateText(text)) {
        w.Text3->setText(*rewritten); // handled by its own change
        return;
    }
    const DateReading reading = readDateText(text);
    if (reading.kind == DateReading::Valid) {
        w.state.shownDate = QDateTime(reading.date, QTime(0, 0));
    } else if (reading.kind == DateReading::Invalid) {
        showMessage(w, QStringLiteral("Data Errata, usa gg/mm/aa !"));
        // A text typed while the message was shown has been handled on its own.
        if (w.Text3->text() != text)
            return;
        w.state.shownDate = w.clock.now();
        w.Text3->clear();
    }
}

void dateKeyReleased(MainWindow& w, int keyCode) {
    if (keyCode == escapeKeyCode)
        w.Text3->clear();
}

void showShownDate(MainWindow& w) {
    w.Text3->setText(formatDate(w.state.shownDate, QStringLiteral("dd/mm/yy")));
    // The box has read the date back, so a year past 2029 shows its weekday as the box reads it.
    w.Label12->setText(italianWeekdayName(w.state.shownDate.date()));
}

void toggleDayStep(MainWindow& w) {
    const bool days = w.Command25->text() == QLatin1String("g");
    w.Command25->setText(days ? QStringLiteral("m") : QStringLiteral("g"));
    w.state.dayStep = days ? 30 : 1;
}

void stepDateForward(MainWindow& w) {
    stepDate(w, 1);
}

void stepDateBackward(MainWindow& w) {
    stepDate(w, -1);
}

void yearBack(MainWindow& w) {
    w.state.shownDate = w.clock.now().addDays(-365);
    showShownDate(w);
}

void clearDateBox(MainWindow& w) {
    w.Text3->clear();
    if (w.state.fileMode == 0)
        w.Label12->clear();
}

} // namespace zorb
