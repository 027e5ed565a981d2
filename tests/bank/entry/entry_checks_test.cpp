/*
 * Fills the three entry boxes and runs the checks made before a save. They go in the order date,
 * causale, amount and stop at the first failure, with one notice.
 */
#include "bank/entry/entry_checks.h"
#include "bank/register_fixture.h"
#include "platform/text_box.h"

namespace zorb::test {
namespace {

using EntryChecksTest = RegisterTest;

TEST_F(EntryChecksTest, TheFirstFailingCheckSpeaksAndTheCausaleTurnsToCapitals) {
    struct Case {
        QString date, causale, amount;
        QString notice; // empty: every check passes
        QString causaleAfter;
    };
    // The causale turns to capitals after the date has passed and before the amount is checked: a
    // bad date leaves "bmt", a bad amount leaves "BMT". A single "0", a lone "-" and an empty
    // amount pass, while "-0" and "00" don't.
    const Case cases[] = {
        {"1/12/1999", "", "", "Data errata !", ""}, // the date comes first
        {"", "bmt", "12", "Data errata !", "bmt"},
        {"25/12/99", "", "12", "Causale mancante !", ""},
        {"25/12/99", "bmt", "-0", "Importo errato !", "BMT"},
        {"25/12/99", "bmt", "00", "Importo errato !", "BMT"},
        {"25/12/99", QStringLiteral(u"caffè"), "-", "", QStringLiteral(u"CAFFÈ")},
        {"25/12/99", "bmt", "", "", "BMT"},
        {"25/12/99", "bmt", "0", "", "BMT"},
        {"25/12/99", "bmt", "12", "", "BMT"},
    };
    for (const Case& c : cases) {
        window->Text3->setText(c.date);
        window->Text4->setText(c.causale);
        window->Text5->setText(c.amount);
        // Cleared after the boxes are filled, so that just the notices of the checks are counted.
        messages.clear();
        EXPECT_EQ(entryFieldsPass(*window), c.notice.isEmpty()) << c.notice.toStdString();
        EXPECT_EQ(messages, c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        EXPECT_EQ(window->Text4->text(), c.causaleAfter);
    }
}

} // namespace
} // namespace zorb::test
