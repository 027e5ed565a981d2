/*
 * Checks what Text6 shows while a message is up and after it has gone. say() puts the text in the
 * shared state, the function under test shows it and waits on the test clock, and the clock calls
 * onWait, where a Seen is recorded. So the seen list holds the middle of a wait and now() the
 * state after the call has returned. Messages can nest, because a hook or a click may start
 * another one inside a wait.
 */
#include "app/message_line.h"
#include "platform/colours.h"
#include "platform/memo_box.h"
#include "support/window_fixture.h"

#include <QPushButton>

namespace zorb::test {
namespace {

// What the message line shows at one moment.
struct Seen {
    bool shown;
    QString text;
    int colour;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << (s.shown ? "shown" : "hidden") << " '" << s.text.toStdString() << "' "
               << s.colour;
}

class MessageLineTest : public WindowTest {
protected:
    void SetUp() override {
        start();
        clock.waits = 0; // start-up's own notices are not the test's
        // Set after start(), or the notices of start-up would be the first entries of seen.
        clock.onWait = [this] { seen.push_back(now()); };
    }
    Seen now() const {
        return {!window->Text6->isHidden(), window->Text6->text(),
                valueOf(backColour(window->Text6))};
    }
    void say(const char* text) { window->state.messageText = QString::fromUtf8(text); }

    std::vector<Seen> seen;
};

// Red is the low byte of a colour value and green the next one: 32768 is 128 * 256, a half-bright
// green.
const int red = 255;
const int green = 32768;

TEST_F(MessageLineTest, EmptyMessageReadsComandoErratoInRedForOneSecond) {
    const QDateTime before = clock.current;
    showMessage(*window);
    EXPECT_EQ(seen, (std::vector<Seen>{{true, "Comando Errato !", red}}));
    EXPECT_EQ(before.msecsTo(clock.current), 1000);
    EXPECT_EQ(now().shown, false);
    EXPECT_EQ(now().colour, red);
    EXPECT_TRUE(window->state.messageText.isEmpty());
}

TEST_F(MessageLineTest, NoticeIsGreenAndTheNextMessageRedAgain) {
    say("Manca il File zorb.cfg !");
    showNotice(*window);
    say("NON hai scelto il file !");
    showMessage(*window);
    EXPECT_EQ(seen, (std::vector<Seen>{{true, "Manca il File zorb.cfg !", green},
                                       {true, "NON hai scelto il file !", red}}));
}

TEST_F(MessageLineTest, StatusStaysGreenUntilHiddenAndColoursTheNextMessage) {
    say("Attendi,  1200 Records !");
    showStatus(*window);
    EXPECT_EQ(now(), (Seen{true, "Attendi,  1200 Records !", green}));
    EXPECT_EQ(window->state.messageText, QStringLiteral("Attendi,  1200 Records !"));
    EXPECT_EQ(clock.waits, 0);

    say("Comando eseguito !");
    showMessage(*window);
    // showMessage takes the colour the line already has, here the green left by showStatus, and
    // puts red back when it ends.
    EXPECT_EQ(seen, (std::vector<Seen>{{true, "Comando eseguito !", green}}));
    EXPECT_EQ(now(), (Seen{false, "Comando eseguito !", red}));

    say("Attendi");
    showStatus(*window);
    hideMessage(*window);
    EXPECT_EQ(now(), (Seen{false, "Attendi", red}));
}

TEST_F(MessageLineTest, AFailureIsRedEvenUnderAStatusOrInsideANotice) {
    say("Attendi");
    showStatus(*window);
    showFailure(*window, QStringLiteral("Errore: il file conto non e' stato scritto !"));
    // From here the hook also starts a failure inside the notice. The first failure left one
    // entry, the notice adds the second and size 2 fires the nested call; its own wait adds the
    // third, so the condition does not hold again.
    clock.onWait = [this] {
        seen.push_back(now());
        if (seen.size() == 2)
            showFailure(*window, QStringLiteral("Errore dentro"));
    };
    showNotice(*window, QStringLiteral("ok"));
    EXPECT_EQ(seen, (std::vector<Seen>{{true, "Errore: il file conto non e' stato scritto !", red},
                                       {true, "ok", green},
                                       {true, "Errore dentro", red}}));
}

TEST_F(MessageLineTest, MessageShownDuringTheWaitOfAnotherReplacesItAndBothEndHidden) {
    // A click during the first second runs a handler that shows its own notice.
    QObject::connect(window->Command4, &QPushButton::clicked, window.get(), [this] {
        say("Comando eseguito !");
        showNotice(*window);
    });
    bool clicked = false;
    clock.onWait = [&] {
        seen.push_back(now());
        // The inner notice waits through this same hook, so without the flag each wait would click
        // again and nest without end.
        if (!clicked) {
            clicked = true;
            window->Command4->click();
            seen.push_back(now()); // the inner message has ended inside the outer wait
        }
    };
    say("Importo errato !");
    showMessage(*window);
    EXPECT_EQ(seen, (std::vector<Seen>{{true, "Importo errato !", red},
                                       {true, "Comando eseguito !", green},
                                       {false, "Comando eseguito !", red}}));
    EXPECT_EQ(now().shown, false);
    EXPECT_TRUE(window->state.messageText.isEmpty());
}

} // namespace
} // namespace zorb::test
