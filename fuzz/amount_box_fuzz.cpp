// Any text typed or pasted into the amount box, in lire and in euro: the box cleans it
// again after each change it makes, which must come to rest with a text an amount may hold.

#include "fuzz_input.h"

#include "bank/entry/amount_entry.h"
#include "platform/win1252.h"

using namespace zorb;

namespace {

constexpr double lirePerEuro = 1936.27;

// Each run takes out at least one separator or cuts the text, and a paste is at most a few
// times the box's length, so far fewer runs than this settle any text.
constexpr int maxRuns = 64;

void settle(const QString& typed, bool euro) {
    QString text = typed;
    int runs = 0;
    for (;;) {
        const AmountCleaning run = cleanAmountText(text, euro, lirePerEuro);
        if (run.text == text)
            break;
        text = run.text;
        FUZZ_CHECK(++runs < maxRuns);
    }
    FUZZ_CHECK(windows1252Length(text) <= maxAmountBoxLength);
    if (euro) {
        FUZZ_CHECK(!text.contains(QLatin1Char(',')));
    } else {
        FUZZ_CHECK(!text.contains(QLatin1Char('.')));
        FUZZ_CHECK(!text.contains(QLatin1Char(',')));
    }
    FUZZ_CHECK(foreignCharacterCount(text) >= 0);
    amountTextPasses(text);
    nextSignConvention(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    fuzz::Input in(data, size);
    const QString typed = QString::fromUtf8(in.rest());
    settle(typed, false);
    settle(typed, true);
    // A cell of the register, picked up into the box, is cleaned the same way.
    settle(amountOfCell(typed), true);
    return 0;
}
