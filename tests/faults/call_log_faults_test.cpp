/*
 * Runs the call log's append through the cells of a fault test. Each test starts from a log that
 * already holds one call, makes a call in the window, moves the test's clock and then gives the
 * command that logs it. The expected bytes are the old line followed by the new one.
 */
#include "faults/writer_faults.h"
#include "phone/phone_fixture.h"

#include <QPushButton>

namespace zorb::test {
namespace {

// Also the start of the expected file, so a write that cut or replaced the earlier call would not
// match.
const QByteArray earlierCall = "Mon 05/03/01 14:22 02:35 0612345678 Rossi Mario\r\n";

// Text mode with the modem on a pseudo-terminal, and a call logged before.
class CallLogFaultTest : public WriterFaultTest<CallLogFaultTest, PhoneTest> {
public:
    static const std::vector<Writer<CallLogFaultTest>>& writers();

protected:
    void SetUp() override {
        WriterFaultTest::SetUp();
        dir.write(QStringLiteral("zorb.log"), earlierCall);
    }
};

const std::vector<Writer<CallLogFaultTest>>& CallLogFaultTest::writers() {
    static const std::vector<Writer<CallLogFaultTest>> all = {
        // Dialled at 15:07:09, released (its notice lasts a second), and logged ten seconds
        // later.
        {.name = "call log append",
         .kind = WriteKind::Append,
         .target = QStringLiteral("zorb.log"),
         .written = earlierCall + "Tue 22/12/26 15:07 00:11 0612345678\r\n",
         .prepare =
             [](CallLogFaultTest& t) {
                 t.openCallWindow(QStringLiteral("0612345678"));
                 t.click(t.window->Command18);
                 t.click(t.window->Command19);
                 // With the one second of the notice this makes the 00:11 of the expected line: 1
                 // + 10. It must come before the command that logs the call.
                 t.clock.current = t.clock.current.addSecs(10);
             },
         .asksFirst = false,
         .command = [](CallLogFaultTest& t) { t.click(t.window->Command24); },
         .toldSuccess = notice(QStringLiteral("Chiamata salvata su zorb.log !")),
         .refusals = {}},
    };
    return all;
}

TEST_P(CallLogFaultTest, LeavesTheOldFileOrTheNewAndSaysSo) {
    runCell();
}

INSTANTIATE_TEST_SUITE_P(Phone, CallLogFaultTest,
                         ::testing::ValuesIn(cellsOf(CallLogFaultTest::writers())), cellName);

} // namespace
} // namespace zorb::test
