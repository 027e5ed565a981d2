// Any line of the call log picked up to be dialled again, and a call logged and picked up
// again, which must give back the number dialled.

#include "fuzz_input.h"

#include "phone/call_log_lines.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    const qint64 seconds = qint64(in.byte()) * 97 + in.byte();
    const QString number = QString::fromUtf8(in.sized(20));
    const QString textBox = QString::fromUtf8(in.rest());

    // A line of any text: the number is the start of the entry, up to its first blank.
    const LoggedCall any = loggedCallOf(textBox);
    FUZZ_CHECK(any.textBox == textBox.mid(25));
    FUZZ_CHECK(any.textBox.startsWith(any.number));
    FUZZ_CHECK(!any.number.contains(QLatin1Char(' ')));

    const QDateTime dialled(QDate(2026, 12, 22), QTime(15, 7, 9));
    const QString stamp = dialStamp(dialled);
    FUZZ_CHECK(stamp.size() == 19);
    FUZZ_CHECK(callDuration(seconds).size() == 5);
    const QString line = loggedCallLine(stamp, seconds, number, textBox);
    const LoggedCall picked = loggedCallOf(line);
    FUZZ_CHECK(picked.textBox == calledEntry(number, textBox));
    if (!number.isEmpty() && !number.contains(QLatin1Char(' ')) && !textBox.startsWith(number))
        FUZZ_CHECK(picked.number == number);
    return 0;
}
