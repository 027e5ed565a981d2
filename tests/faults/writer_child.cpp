// One of several writers a test runs at once in one folder, through the program's own writers.
//
//   writer_child bank FILE TAG COUNT
//       saves COUNT movements into the bank file, causale "TAG nnnn", amount nnnn;
//   writer_child notebook FILE TAG COUNT LINE
//       makes COUNT changes of the notebook: odd ones append the line "TAG nnnn", even ones
//       replace line LINE (this writer's own) with "TAG nnnn".
//
// It says "ready" once it is set up and starts when a byte comes on its input, so that the
// test can start every writer before any is done. After each write it says "ok TAG nnnn" or
// "fail TAG nnnn" in one write of its own, so that a writer killed midway leaves whole lines.
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"
#include "platform/clock.h"
#include "text/notebook_changes.h"

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

bool say(std::string_view line) {
    return ::write(STDOUT_FILENO, line.data(), line.size()) == ssize_t(line.size());
}

QString idOf(const QString& tag, int n) {
    return tag + QLatin1Char(' ') + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Dates spread over a year, so that most saves go between older records, not at the end.
QString dateOf(int n) {
    return QStringLiteral("%1/%2/26")
        .arg(1 + n * 7 % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + n / 28 % 12, 2, 10, QLatin1Char('0'));
}

int wholeNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value < 10'000 ? int(value) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        return 2;
    const std::string_view mode = argv[1];
    const bool bank = mode == "bank";
    if ((bank && argc != 5) || (!bank && (mode != "notebook" || argc != 6)))
        return 2;
    const int count = wholeNumber(argv[4]);
    const int line = bank ? 1 : wholeNumber(argv[5]);
    if (count == 0 || line == 0)
        return 2;

    const QCoreApplication app(argc, argv); // the lock's wait lets events run
    zorb::SystemClock clock;
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QString tag = QString::fromLatin1(argv[3]);
    const QString lineBox = QString::number(line);

    char byte = 0;
    if (!say("ready\n") || ::read(STDIN_FILENO, &byte, 1) != 1)
        return 3;
    for (int n = 1; n <= count; ++n) {
        const QString id = idOf(tag, n);
        bool saved = false;
        if (bank)
            saved = zorb::insertMovement(
                        clock, file,
                        zorb::movementRecord(zorb::dateKeyOf(dateOf(n)), id, QString::number(n)))
                        .failure.isEmpty();
        else if (n % 2 == 1)
            saved = zorb::appendNotebookLine(clock, file, id).isEmpty();
        else
            saved = zorb::replaceNotebookLine(clock, file, lineBox, id).isEmpty();
        const std::string report = (saved ? "ok " : "fail ") + id.toStdString() + '\n';
        if (!say(report))
            return 3;
    }
    return 0;
}
