/*
 * Checks the clock's wait and the message boxes, both of which block their caller while events go
 * on running. Each test queues a timer with no delay before the blocking call, so that its handler
 * runs inside the event loop that call opens. A QApplication must therefore exist.
 */
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(SystemClock, WaitLetsEventsRunAndANestedWaitEndsIt) {
    SystemClock clock;
    bool ranInside = false;
    bool innerDone = false;
    QTimer::singleShot(0, [&] {
        ranInside = true;
        clock.wait(30); // a handler run during the wait waits on its own
        innerDone = true;
    });
    // The handler's wait of 30 runs on top of this wait of 10, on the same stack, so this one
    // cannot return before the inner one has. That is why innerDone can be checked right after it.
    clock.wait(10);
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(innerDone);
}

// Answers the box that the real dialogs open, after looking at it.
struct BoxSeen {
    QString title, text, yes, no, defaultText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Call this just before the dialog opens, and keep seen alive until it closes, since the timer
// writes through the reference. Everything is read before the click, which ends the dialog. The
// label of an Ok button goes into yes.
void answerNextBox(BoxSeen& seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        if (auto* yes = box->button(QMessageBox::Yes))
            seen.yes = yes->text();
        if (auto* no = box->button(QMessageBox::No))
            seen.no = no->text();
        if (auto* ok = box->button(QMessageBox::Ok))
            seen.yes = ok->text();
        seen.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(answer)->click();
    });
}

TEST(MessageBoxDialogs, QuestionSpeaksItalianWithYesTheDefault) {
    MessageBoxDialogs dialogs;
    BoxSeen seen;
    answerNextBox(seen, QMessageBox::No);
    EXPECT_FALSE(
        dialogs.askYesNo(QStringLiteral("Zorb"), QStringLiteral("Vuoi ?"), DialogIcon::Question));
    EXPECT_EQ(seen.title, QStringLiteral("Zorb"));
    EXPECT_EQ(seen.text, QStringLiteral("Vuoi ?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // Button texts may hold an ampersand that marks the shortcut letter, which is dropped before
    // comparing.
    EXPECT_EQ(seen.yes.remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_EQ(seen.no.remove(QLatin1Char('&')), QStringLiteral("No"));
    EXPECT_EQ(seen.defaultText.remove(QLatin1Char('&')), QStringLiteral("Sì"));

    answerNextBox(seen, QMessageBox::Yes);
    EXPECT_TRUE(
        dialogs.askYesNo(QStringLiteral("Zorb"), QStringLiteral("Vuoi ?"), DialogIcon::Question));
}

TEST(MessageBoxDialogs, OkBoxShowsOk) {
    MessageBoxDialogs dialogs;
    BoxSeen seen;
    answerNextBox(seen, QMessageBox::Ok);
    dialogs.showOk(QStringLiteral("Zorb"), QStringLiteral("Il file x non contiene dati"),
                   DialogIcon::None);
    EXPECT_EQ(seen.text, QStringLiteral("Il file x non contiene dati"));
    EXPECT_EQ(seen.yes.remove(QLatin1Char('&')), QStringLiteral("OK"));
}

} // namespace
} // namespace zorb
