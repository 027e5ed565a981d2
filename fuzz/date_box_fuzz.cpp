// Any text typed or pasted into the date box: rewritten until it stays, then read; a date
// it accepts is a real day, and goes into a bank key and back unchanged.

#include "fuzz_input.h"

#include "bank/bank_file.h"
#include "bank/entry/date_entry.h"
#include "platform/date_format.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    QString text = QString::fromUtf8(in.rest());
    // Line breaks go in one rewrite and a long year in another.
    int rewrites = 0;
    while (const auto rewritten = rewrittenDateText(text)) {
        FUZZ_CHECK(*rewritten != text);
        text = *rewritten;
        FUZZ_CHECK(++rewrites <= 2);
    }
    const DateReading reading = readDateText(text);
    switch (reading.kind) {
    case DateReading::Incomplete:
        FUZZ_CHECK(text.size() != 8);
        break;
    case DateReading::Invalid:
        FUZZ_CHECK(text.size() == 8);
        break;
    case DateReading::Valid:
        FUZZ_CHECK(reading.date.isValid());
        FUZZ_CHECK(dateTextPasses(text));
        FUZZ_CHECK(formatDate(QDateTime(reading.date, QTime(0, 0)), QStringLiteral("dd/mm/yy")) ==
                   text);
        FUZZ_CHECK(displayDateOf(dateKeyOf(text)) == text);
        break;
    }
    // Whatever the box holds, the key a save or a read from the date makes of it is sound.
    const QByteArray key = dateKeyOf(text);
    FUZZ_CHECK(key.size() <= 6 && key.isEmpty() == text.isEmpty());
    displayDateOf(key);
    fullDateOf(key);
    return 0;
}
