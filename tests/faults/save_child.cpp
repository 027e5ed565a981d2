// Saves one movement into the bank file named by its argument, for a test that stops and kills
// it part way. It says "ready" on its output, saves when a byte comes on its input, says "done"
// (or "fail") and then waits for its input to close, so that the test decides when it ends.
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <QString>
#include <string_view>
#include <unistd.h>

namespace {

// In one write, so that the test sees the whole word or none of it.
bool say(std::string_view word) {
    return ::write(STDOUT_FILENO, word.data(), word.size()) == ssize_t(word.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const QCoreApplication app(argc, argv); // for the lock's wait, were there one
    zorb::SystemClock clock;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray record =
        zorb::movementRecord("C61215", QStringLiteral("SALVATO DAL FIGLIO"), QStringLiteral("-1"));
    char byte = 0;
    if (!say("ready\n") || ::read(STDIN_FILENO, &byte, 1) != 1)
        return 3;
    const bool saved = zorb::insertMovement(clock, path, record).failure.isEmpty();
    if (!say(saved ? "done\n" : "fail\n"))
        return 3;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return saved ? 0 : 1;
}
