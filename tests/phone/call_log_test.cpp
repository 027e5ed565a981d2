/*
 * Checks the line that a phone call leaves in zorb.log and the ways in which no line is left. The
 * tests drive the window's buttons in the order a user would: Command18 dials, Command19 releases,
 * then Command24 saves the call or Command31 drops it. The duration runs from the dial to the save
 * on the fixture's clock, which the tests move by hand. They compare the whole content of the log,
 * so an extra or missing line shows up.
 */
#include "phone/call_log.h"
#include "phone/phone_fixture.h"
#include "platform/memo_box.h"
#include "platform/safe_append.h"
#include "platform/text_box.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class CallLogTest : public PhoneTest {
protected:
    // The fault is set through a free function, not on the fixture, so without this it would carry
    // over into the tests that follow.
    void TearDown() override { setAppendFaultForTesting(AppendResult::Step::None); }

    // A call to the selected number, released, then logged the given seconds after the dial.
    void logCallAfter(qint64 seconds) {
        // Remembered before the clicks because the release notice moves the clock on by itself.
        // Setting the time from this value makes the duration exactly the given seconds.
        const QDateTime dialled = clock.current;
        click(window->Command18);
        click(window->Command19);
        clock.current = dialled.addSecs(seconds);
        click(window->Command24);
    }
};

// A line is the stamp of the dial to the minute, the duration, and the entry. The number goes in
// front unless the entry already begins with it, so "Rossi Mario 06 1234 5678" gets 0612345678
// before it.
TEST_F(CallLogTest, TheLoggedLineHoldsStampDurationAndEntry) {
    struct Case {
        const char* textBox;
        int start;
        int length;
        // Empties the text after the number was picked: the line then ends with the number and a
        // blank.
        bool emptiedAfterPick;
        // The duration is shown as minutes and seconds within the hour: 155 gives 02:35, while
        // 3725, one hour, two minutes and five seconds, gives 02:05.
        qint64 seconds;
        const char* line;
    };
    const Case cases[] = {
        {"0612345678 Rossi Mario", 0, 10, false, 155,
         "Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario"},
        {"Rossi Mario 06 1234 5678", 12, 12, false, 155,
         "Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario 06 1234 5678"},
        {"0612345678", 0, 10, true, 155, "Mon 05/03/01 14:22 02:35 0612345678 "},
        {"0612345678 Rossi", 0, 10, false, 3725, "Mon 05/03/01 14:22 02:05 0612345678 Rossi"},
    };
    for (const Case& c : cases) {
        // Each case starts without a log, because the comparison below expects the file to hold
        // this one line.
        QFile::remove(QStringLiteral("zorb.log"));
        messages.clear();
        clock.current = QDateTime(QDate(2001, 3, 5), QTime(14, 22, 41));
        selectInTextBox(QString::fromLatin1(c.textBox), c.start, c.length);
        if (c.emptiedAfterPick)
            window->Text4->clear();
        logCallAfter(c.seconds);
        EXPECT_EQ(notebook(QStringLiteral("zorb.log")), QByteArray(c.line) + "\r\n") << c.line;
        EXPECT_TRUE(messages.contains(QStringLiteral("Chiamata salvata su zorb.log !")));
        EXPECT_TRUE(redMessages.isEmpty());
        EXPECT_FALSE(visible(window->Command24));
        EXPECT_FALSE(visible(window->Command31));
        EXPECT_EQ(shownMessage(), QString());
    }
}

// Runs the same call through both kinds of port and expects the same bytes in the log, so the way
// of dialling must not show in the line.
TEST_F(CallLogTest, ACallThroughTheDesktopIsLoggedAsThroughTheModem) {
    for (const QString& port : {modem.device(), QStringLiteral("tel")}) {
        SCOPED_TRACE(port.toStdString());
        QFile::remove(QStringLiteral("zorb.log"));
        window->state.workStrings[12] = port;
        clock.current = QDateTime(QDate(2001, 3, 5), QTime(14, 22, 41));
        selectInTextBox(QStringLiteral("Rossi Mario 06 1234 5678"), 12, 12);
        logCallAfter(155);
        EXPECT_EQ(notebook(QStringLiteral("zorb.log")),
                  QByteArray("Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario 06 1234 5678\r\n"));
        EXPECT_TRUE(messages.contains(QStringLiteral("Chiamata salvata su zorb.log !")));
        EXPECT_TRUE(redMessages.isEmpty());
        EXPECT_FALSE(visible(window->Command24));
    }
    // Read after both rounds: one URL in total means that the modem round did not reach the
    // desktop.
    EXPECT_EQ(phone.dialled, QStringList{"tel:0612345678"});
}

TEST_F(CallLogTest, ADoubleClickOnSalvaLogsTheCallOnce) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    click(window->Command19);
    // The second click of a double click comes while the first one's notice is shown.
    duringNextMessage([&] { click(window->Command24); });
    // This click brings up the notice during which the callback clicks again, so the second save
    // runs inside the first. One line must result. Its 00:01 is the second the release notice
    // lasted, as the test does not move the clock.
    click(window->Command24);
    EXPECT_EQ(notebook(QStringLiteral("zorb.log")),
              QByteArray("Tue 22/12/26 15:07 00:01 0612345678\r\n"));
}

TEST_F(CallLogTest, ALoggedCallIsPickedUpDialledAgainAndListedBelow) {
    useNotebook("Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario\r\n", QStringLiteral("zorb.log"));
    clickRead();
    ASSERT_EQ(listed().size(), 1);

    // Row 1 holds the title, so row 2 is the first logged line. Picking it leaves out the old
    // stamp and duration, and the new line gets its own.
    clickCell(2, 1);
    EXPECT_TRUE(visible(window->Picture1));
    EXPECT_EQ(window->Text8->text(), QStringLiteral("0612345678"));
    EXPECT_EQ(window->Text4->text(), QStringLiteral("0612345678 Rossi Mario"));
    EXPECT_TRUE(window->Command18->hasFocus());
    EXPECT_EQ(shownMessage(), QStringLiteral("Click on o usa invio per chiamare"));

    QTest::keyClick(window->Command18, Qt::Key_Return);
    EXPECT_EQ(modem.received(), QByteArray("atdt0612345678\r\n"));
    // 39 seconds here and one for the release notice make the 00:40 expected below.
    clock.current = clock.current.addSecs(39);
    click(window->Command19); // its notice lasts a second
    click(window->Command24);
    const QList<QStringList> expected = {
        {QStringLiteral(" 1"), QStringLiteral("Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario")},
        {QStringLiteral(" 2"), QStringLiteral("Tue 22/12/26 15:07 00:40 0612345678 Rossi Mario")},
    };
    // No new read is clicked before this, so saving itself has to add the line to the list.
    EXPECT_EQ(listed(), expected);
}

TEST_F(CallLogTest, TheTitleRowOfTheLogPicksNothing) {
    useNotebook("Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario\r\n", QStringLiteral("zorb.log"));
    clickRead();
    // Put there so that the click can be seen to empty the box.
    window->Text3->setText(QStringLiteral("1"));
    clickCell(1, 1);
    EXPECT_EQ(window->Text3->text(), QString());
    EXPECT_FALSE(visible(window->Picture1));
}

// Two ways to no line: saving without a dial, through a direct call to logCall because the button
// is not on show yet, and dropping a released call. The file must not even be created.
TEST_F(CallLogTest, AnnullaOrNoDialLeavesNoLine) {
    openCallWindow(QStringLiteral("0612345678"));
    logCall(*window); // no call went out yet
    click(window->Command18);
    click(window->Command19);
    click(window->Command31);
    EXPECT_FALSE(visible(window->Command24));
    EXPECT_FALSE(visible(window->Command31));
    EXPECT_EQ(shownMessage(), QString());
    EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.log")));
}

// The injected fault hits the write step. The earlier line has to stay byte for byte, the red
// message has to name the file, and the notice of success must not appear.
TEST_F(CallLogTest, AFailedAppendIsShownAndLeavesTheLogAsItWas) {
    const QByteArray before = "Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario\r\n";
    dir.write(QStringLiteral("zorb.log"), before);
    openCallWindow(QStringLiteral("0612345678"));
    setAppendFaultForTesting(AppendResult::Step::Write);
    logCallAfter(10);
    EXPECT_EQ(notebook(QStringLiteral("zorb.log")), before);
    ASSERT_EQ(redMessages.size(), 1);
    EXPECT_TRUE(redMessages[0].contains(QStringLiteral("zorb.log")))
        << redMessages[0].toStdString();
    EXPECT_FALSE(messages.contains(QStringLiteral("Chiamata salvata su zorb.log !")));
}

} // namespace
} // namespace zorb::test
