#include "config/configuration.h"
#include "phone/call_log_lines.h"
#include "phone/phone_fixture.h"
#include "platform/click_label.h"
#include "platform/drag_panel.h"
#include "platform/memo_box.h"
#include "platform/serial_line.h"
#include "platform/text_box.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

class DialerTest : public PhoneTest {};

// The selection covers "12-345 67 (casa)": its digits are kept and the rest is dropped, and the 3
// of the address lies outside it. Picture5 is shown first so that its hiding can be seen.
TEST_F(DialerTest, PickingDigitsOpensTheCallWindow) {
    window->Picture5->show();
    selectInTextBox(QStringLiteral("Rossi 12-345 67 (casa) via Roma 3"), 6, 16);
    EXPECT_TRUE(visible(window->Picture1));
    EXPECT_FALSE(visible(window->Picture5));
    EXPECT_EQ(window->Text8->text(), QStringLiteral("1234567"));
}

TEST_F(DialerTest, NoDigitsNoSelectionOrBankModeOpenNothing) {
    // Put there beforehand to show that a pick which opens nothing also leaves the number alone.
    window->Text8->setText(QStringLiteral("0612345678"));
    selectInTextBox(QStringLiteral("Rossi (casa)"), 0, 12);
    selectInTextBox(QStringLiteral("0612345678"), 0, 0);
    EXPECT_FALSE(visible(window->Picture1));

    clickModeLabel();
    // ASSERT, since the pick below proves nothing unless the click really changed the mode.
    ASSERT_EQ(window->state.fileMode, 0);
    selectInTextBox(QStringLiteral("123"), 0, 3);
    EXPECT_FALSE(visible(window->Picture1));
    EXPECT_EQ(window->Text8->text(), QStringLiteral("0612345678"));
}

// A prefix goes in front of what the box holds, so the one clicked last stands first. A second
// click on Label15 adds nothing, and a prefix can also go into an emptied box.
TEST_F(DialerTest, APrefixIsAddedOnceAndClsEmptiesTheNumber) {
    window->Label6->setText(QStringLiteral("0039"));
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Label15);
    click(window->Label15);
    EXPECT_EQ(window->Text8->text(), QStringLiteral("*67#0612345678"));
    click(window->Label6);
    EXPECT_EQ(window->Text8->text(), QStringLiteral("0039*67#0612345678"));
    click(window->Command20);
    EXPECT_EQ(window->Text8->text(), QString());
    click(window->Label15);
    EXPECT_EQ(window->Text8->text(), QStringLiteral("*67#"));
}

TEST_F(DialerTest, OnDialsAndEnterOnOffReleasesTheLine) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Label15);
    click(window->Command18);
    // received() hands over what has arrived since it was last called, so the reading after the
    // release sees just the reset.
    EXPECT_EQ(modem.received(), QByteArray("atdt*67#0612345678\r\n"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Alza la cornetta ! ed invio a fine"));
    EXPECT_TRUE(window->Command19->hasFocus());
    EXPECT_EQ(window->state.callDialled, 1);
    EXPECT_EQ(window->state.callStart, clock.current);
    EXPECT_EQ(window->state.callLogLine, dialStamp(clock.current));

    // Filled in while the release notice is on screen: the port has to be open still at that
    // moment and closed once the notice has gone.
    bool openDuringNotice = false;
    duringNextMessage([&] { openDuringNotice = window->serial.isOpen(); });
    QTest::keyClick(window->Command19, Qt::Key_Return);
    EXPECT_EQ(modem.received(), QByteArray("atz0\r\n"));
    EXPECT_TRUE(openDuringNotice);
    EXPECT_FALSE(window->serial.isOpen());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Chiusura linea modem")});
    EXPECT_TRUE(redMessages.isEmpty());
    EXPECT_TRUE(visible(window->Command24));
    EXPECT_TRUE(visible(window->Command31));
    EXPECT_TRUE(window->Command24->hasFocus());
    EXPECT_EQ(shownMessage(), QStringLiteral("A fine telefonata Salva o annulla !"));

    // Released: "off" again only hides the message line.
    click(window->Command19);
    EXPECT_EQ(modem.received(), QByteArray());
    EXPECT_EQ(shownMessage(), QString());
}

// The second dial goes out without a reset in between, and the call's start moves to it, so a
// logged duration leaves out the first 40 seconds.
TEST_F(DialerTest, ASecondOnWhileDiallingDialsAgain) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    clock.current = clock.current.addSecs(40);
    click(window->Command18);
    EXPECT_EQ(modem.received(), QByteArray("atdt0612345678\r\natdt0612345678\r\n"));
    EXPECT_EQ(window->state.callStart, clock.current);
    EXPECT_TRUE(window->serial.isOpen());
}

// Closing the window during a call frees the line just as "off" does, but does not offer to save
// the call.
TEST_F(DialerTest, XWhileDiallingReleasesClosesAndLogsNothing) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    click(window->Command21);
    EXPECT_EQ(modem.received(), QByteArray("atdt0612345678\r\natz0\r\n"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Chiusura linea modem")});
    EXPECT_FALSE(window->serial.isOpen());
    EXPECT_FALSE(visible(window->Picture1));
    EXPECT_FALSE(visible(window->Command24));
    EXPECT_FALSE(visible(window->Command31));
    EXPECT_EQ(shownMessage(), QString());
    EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.log")));
    // The window keeps its number for the next time.
    openCallWindow(QStringLiteral("0612345678"));
}

TEST_F(DialerTest, APortThatFailsGivesTheSettingsBox) {
    struct Case {
        QString settings;
        QString port;
    };
    // The second case has a real device and a bad parity letter, so the settings alone must be
    // enough to fail. The last has both strings empty, and the box then shows its text with
    // nothing filled in.
    const Case cases[] = {
        {QStringLiteral("9600,n,8,1"), QStringLiteral("/dev/zorb-no-such-port")},
        {QStringLiteral("9600,x,8,1"), modem.device()},
        {QStringLiteral("9600,n,8,1"), QStringLiteral("COM1")},
        {QStringLiteral("9600,n,8,1"), QStringLiteral("tel:")}, // only "tel" is the desktop's
        {QString(), QString()}, // no serial line in the configuration
    };
    openCallWindow(QStringLiteral("0612345678"));
    for (const Case& c : cases) {
        window->state.workStrings[11] = c.settings;
        window->state.workStrings[12] = c.port;
        // Announced anew for each case, as a box that was not announced fails the test.
        dialogs.expectBox();
        click(window->Command18);
        // Guards the calls to back() below, which need an entry in the transcript.
        ASSERT_FALSE(dialogs.transcript.empty());
        EXPECT_EQ(dialogs.transcript.back().title, QStringLiteral("ZORB"));
        EXPECT_EQ(dialogs.transcript.back().text,
                  QStringLiteral("Attenzione ! Errore nei settaggi della com ! ") + c.settings +
                      QStringLiteral(" com ") + c.port);
        EXPECT_EQ(window->state.callDialled, 0);
        EXPECT_EQ(shownMessage(), QString());
        // A case may fail after its port was opened; closing it here keeps that from reaching the
        // next case.
        window->serial.close();
    }
    // With no dial that went out, "off" sends nothing.
    modem.received();
    click(window->Command19);
    EXPECT_EQ(modem.received(), QByteArray());
}

TEST_F(DialerTest, AnEmptyNumberBoxDialsNothing) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    click(window->Command19);
    // Makes sure that the buttons are on show, so that their hiding below is the work of the empty
    // dial.
    ASSERT_TRUE(visible(window->Command24));
    modem.received();
    click(window->Command20);
    click(window->Command18);
    EXPECT_FALSE(visible(window->Command24));
    EXPECT_FALSE(visible(window->Command31));
    EXPECT_EQ(modem.received(), QByteArray());
}

// A carriage return inside the number would end the dial command and let "ath1" run as a command
// of its own. Control characters are dropped and the letters stay, so the modem gets one line,
// ended by the dialler's own \r\n.
TEST_F(DialerTest, ControlCharactersNeverReachTheModem) {
    openCallWindow(QStringLiteral("0612345678"));
    window->Text8->setText(QStringLiteral("06\r\nath1\t2"));
    click(window->Command18);
    EXPECT_EQ(modem.received(), QByteArray("atdt06ath12\r\n"));
}

// When the reset cannot be sent, the usual notice would be untrue, so a red message takes its
// place.
TEST_F(DialerTest, AModemGoneAwayIsReportedOnRelease) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    modem.hangUp();
    click(window->Command19);
    // value(0) gives an empty string if no message came, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(redMessages.value(0),
              QStringLiteral("Errore sulla porta del modem: atz0 non inviato, la linea puo' "
                             "restare impegnata !"));
    EXPECT_FALSE(messages.contains(QStringLiteral("Chiusura linea modem")));
    // The call happened: it can still be logged.
    EXPECT_TRUE(visible(window->Command24));
    EXPECT_EQ(shownMessage(), QStringLiteral("A fine telefonata Salva o annulla !"));
}

// Dialling again closes the port first. If that fails, no second call goes out, so callStart has
// to keep the time of the first, which is still the one to be logged. The release then reports the
// port that stayed open.
TEST_F(DialerTest, APortThatWillNotCloseIsReported) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    const QDateTime dialled = clock.current;
    serial.closeFails = true;
    clock.current = clock.current.addSecs(5);
    dialogs.expectBox(); // the close before the open fails
    click(window->Command18);
    EXPECT_EQ(window->state.callStart, dialled);

    click(window->Command19);
    EXPECT_EQ(redMessages, QStringList{QStringLiteral(
                               "Errore sulla porta del modem: la porta non si e' chiusa !")});
    EXPECT_EQ(shownMessage(), QStringLiteral("A fine telefonata Salva o annulla !"));
    EXPECT_TRUE(visible(window->Command24));
}

// The URL keeps digits, '+', '*' and '#', and drops letters, blanks, brackets and control
// characters, unlike the modem, which still gets letters. '#' is written as %23 because it would
// otherwise begin a URL's fragment: "06\r\nath1\t2 ?x=3#4" becomes 06123%234. The port name is
// matched without regard to case.
TEST_F(DialerTest, ATelPortHandsTheNumberToTheDesktop) {
    struct Case {
        const char* port;
        const char* typed; // what the number box holds before the prefixes, when not the pick
        QList<ClickLabel*> prefixes;
        const char* url;
    };
    const Case cases[] = {
        {"tel", nullptr, {}, "tel:0612345678"},
        {"TEL", nullptr, {window->Label15, window->Label6}, "tel:0039*67%230612345678"},
        {"Tel", "+39 06 1234-5678 (casa)", {}, "tel:+390612345678"},
        {"tel", "06\r\nath1\t2 ?x=3#4", {}, "tel:06123%234"},
    };
    window->Label6->setText(QStringLiteral("0039"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        phone.dialled.clear();
        window->state.workStrings[12] = QString::fromLatin1(c.port);
        openCallWindow(QStringLiteral("0612345678"));
        if (c.typed)
            window->Text8->setText(QString::fromLatin1(c.typed));
        // After the typed text is in place, because a prefix is put before whatever the box holds.
        // Label15 and then Label6 give 0039*67# in front.
        for (ClickLabel* prefix : c.prefixes)
            click(prefix);
        // Moves the clock so that a start time left over from the case before cannot pass for this
        // one.
        clock.current = clock.current.addSecs(60);
        click(window->Command18);
        EXPECT_EQ(phone.dialled, QStringList{QString::fromLatin1(c.url)});
        EXPECT_FALSE(window->serial.isOpen());
        EXPECT_EQ(modem.received(), QByteArray());
        EXPECT_EQ(window->state.callDialled, 1);
        EXPECT_EQ(window->state.callStart, clock.current);
        EXPECT_EQ(window->state.callLogLine, dialStamp(clock.current));
        EXPECT_EQ(shownMessage(), QStringLiteral("Chiamata passata al telefono ! invio a fine"));
        EXPECT_TRUE(window->Command19->hasFocus());

        // Nothing to free: "off" goes straight to logging, without the modem's notice.
        messages.clear();
        QTest::keyClick(window->Command19, Qt::Key_Return);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(visible(window->Command24));
        EXPECT_TRUE(visible(window->Command31));
        EXPECT_TRUE(window->Command24->hasFocus());
        EXPECT_EQ(shownMessage(), QStringLiteral("A fine telefonata Salva o annulla !"));
        EXPECT_EQ(modem.received(), QByteArray());
        // Released: "off" again only hides the message line.
        click(window->Command19);
        EXPECT_EQ(shownMessage(), QString());
        EXPECT_EQ(phone.dialled.size(), 1);
        // Drops the call, so that the next case does not begin with a call waiting to be saved.
        click(window->Command31);
    }
}

// The blanks around "tel" in the configuration line must not keep it from being recognised as the
// desktop's port.
TEST_F(DialerTest, TheTelPortIsReadFromZorbCfg) {
    dir.write(QStringLiteral("zorb.cfg"), ":9600,n,8,1 * tel \r\n");
    loadConfiguration(*window);
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    EXPECT_EQ(phone.dialled, QStringList{"tel:0612345678"});
    EXPECT_EQ(modem.received(), QByteArray());
}

// Either the desktop has no program for the URL, or the number holds nothing that can be dialled.
// Both end in a red message and no call, not in the settings box of a serial port.
TEST_F(DialerTest, ATelDialThatGoesNowhereIsSaidInRed) {
    struct Case {
        bool answers;
        const char* number;
        // 1 when the handler was asked and declined, 0 when no URL was made at all.
        qsizetype asked; // how many URLs reached the handler
        const char* red;
    };
    const Case cases[] = {
        {false, "0612345678", 1,
         "Nessun programma del desktop chiama i numeri (tel:), chiamata non fatta !"},
        {true, "casa - ()", 0, "Nel numero non c'e' nulla da chiamare !"},
    };
    window->state.workStrings[12] = QStringLiteral("tel");
    openCallWindow(QStringLiteral("0612345678"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        phone.answers = c.answers;
        phone.dialled.clear();
        redMessages.clear();
        window->Text8->setText(QString::fromLatin1(c.number));
        click(window->Command18); // an unexpected box would fail the test
        EXPECT_EQ(phone.dialled.size(), c.asked);
        EXPECT_EQ(redMessages, QStringList{QString::fromLatin1(c.red)});
        EXPECT_EQ(window->state.callDialled, 0);
        EXPECT_EQ(shownMessage(), QString());
        // With no call under way, "off" must not offer to save one.
        click(window->Command19);
        EXPECT_FALSE(visible(window->Command24));
        click(window->Command21);
        EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.log")));
        // Opened again because the X above closed the window and the next case needs it.
        openCallWindow(QStringLiteral("0612345678"));
    }
}

// Dialling again hands the number over a second time and restarts the call's time, as with the
// modem. The X then closes the window without offering to save, and the modem sees nothing of it.
TEST_F(DialerTest, ATelCallIsDialledAgainOrClosedAsAModemCall) {
    window->state.workStrings[12] = QStringLiteral("tel");
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    clock.current = clock.current.addSecs(40);
    click(window->Command18);
    EXPECT_EQ(phone.dialled, (QStringList{"tel:0612345678", "tel:0612345678"}));
    EXPECT_EQ(window->state.callStart, clock.current);

    click(window->Command21);
    EXPECT_FALSE(visible(window->Picture1));
    EXPECT_FALSE(visible(window->Command24));
    EXPECT_EQ(shownMessage(), QString());
    EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.log")));
    EXPECT_EQ(modem.received(), QByteArray());
}

// The release must not go by the port setting alone: it says "tel" by now, but the modem is still
// on the line and needs its reset. Reading the modem once at the end shows that the reset came
// with "off".
TEST_F(DialerTest, AModemStillDiallingIsResetAfterTheSwitchToTel) {
    openCallWindow(QStringLiteral("0612345678"));
    click(window->Command18);
    window->state.workStrings[12] = QStringLiteral("tel"); // the configuration saved meanwhile
    click(window->Command18);
    EXPECT_EQ(phone.dialled, QStringList{"tel:0612345678"});
    click(window->Command19);
    EXPECT_EQ(modem.received(), QByteArray("atdt0612345678\r\natz0\r\n"));
    EXPECT_FALSE(window->serial.isOpen());
    EXPECT_TRUE(visible(window->Command24));
}

TEST_F(DialerTest, TheCallWindowIsDraggedByItsBackground) {
    openCallWindow(QStringLiteral("0612345678"));
    // The expected shift is the way from (5, 5) to (25, 20), which is 20 across and 15 down.
    const QPoint before = window->Picture1->pos();
    QTest::mousePress(window->Picture1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(window->Picture1, QPoint(25, 20));
    // The point is relative to the panel, which has moved by now, so a release handled as one more
    // move would shift it twice.
    QTest::mouseRelease(window->Picture1, Qt::LeftButton, {}, QPoint(25, 20));
    EXPECT_EQ(window->Picture1->pos(), before + QPoint(20, 15));
    EXPECT_EQ(window->state.dragging, 0);
}

// A double click on a number in a notebook line takes all of it, area code and blanks
// included; the call window gets its digits.
TEST_F(DialerTest, ADoubleClickOnANumberTakesAllOfIt) {
    struct Case {
        const char* line;
        int at; // a character of the number
        const char* dialled;
    } cases[] = {
        {"Rossi 02 1234567 (casa)", 11, "021234567"},
        {"Verdi +39 06-1234.56 ufficio", 12, "3906123456"},
        {"Neri  0612345678  via Po 3", 8, "0612345678"},
    };
    for (const Case& c : cases) {
        window->Picture1->hide();
        window->Text4->setText(QString::fromUtf8(c.line));
        window->Text4->setCursorPosition(c.at);
        const QPoint over =
            window->Text4->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
        QTest::mouseDClick(window->Text4, Qt::LeftButton, {}, over);
        // Qt Test's double click ends on the second press; the hand lets go after it.
        QTest::mouseRelease(window->Text4, Qt::LeftButton, {}, over);
        EXPECT_TRUE(visible(window->Picture1)) << c.line;
        EXPECT_EQ(window->Text8->text(), QString::fromUtf8(c.dialled)) << c.line;
    }
}

// Tab goes from the number to the prefixes and Enter or Space adds the focused one.
TEST_F(DialerTest, ThePrefixesAreReachedAndPressedFromTheKeyboard) {
    window->Label6->setText(QStringLiteral("0039"));
    openCallWindow(QStringLiteral("0612345678"));
    window->activateWindow();
    window->Text8->setFocus();
    QTest::keyClick(window->Text8, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->Label6);
    QTest::keyClick(window->Label6, Qt::Key_Return);
    EXPECT_EQ(window->Text8->text(), QStringLiteral("00390612345678"));
    for (ClickLabel* next : {window->Label9, window->Label13, window->Label15}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next);
    }
    QTest::keyClick(window->Label15, Qt::Key_Space);
    EXPECT_EQ(window->Text8->text(), QStringLiteral("*67#00390612345678"));
}

} // namespace
} // namespace zorb::test
