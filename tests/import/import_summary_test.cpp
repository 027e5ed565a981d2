#include "bank/bank_file.h"
#include "import/balance_check.h"
#include "import/import_summary.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

using State = PlannedState;

PlannedRow planned(State state, const char* record = "") {
    return {state, QByteArray(record), {}, state == State::New, 0, {}};
}

// One row in each state, the new ones two.
const ImportPlan plan = {{planned(State::New), planned(State::New), planned(State::Present),
                          planned(State::MaybePresent), planned(State::NotBooked),
                          planned(State::Error)},
                         false};

TEST(ImportQuestion, CountsWhatGoesInAndWhatStaysOut) {
    struct Case {
        QList<bool> switched;
        QString question;
    };
    // The switch list may be shorter than the plan; rows beyond its end are not switched. In the
    // second case a New row is switched off and the MaybePresent row on, so the total is still 2,
    // and "forse presenti" disappears because counts of zero are left out.
    const Case cases[] = {
        {{},
         "Importare 2 movimenti nuovi in conto ?\nRestano fuori: 1 gia' presenti, 1 forse "
         "presenti, 1 non contabilizzati, 1 errori"},
        {{true, false, false, true},
         "Importare 2 movimenti nuovi in conto ?\nRestano fuori: 1 nuovi esclusi, 1 gia' "
         "presenti, 1 non contabilizzati, 1 errori"},
        // Switches on rows no user can switch count for nothing.
        {{false, false, true, false, true, true},
         "Importare 2 movimenti nuovi in conto ?\nRestano fuori: 1 gia' presenti, 1 forse "
         "presenti, 1 non contabilizzati, 1 errori"},
    };
    for (const Case& c : cases) {
        const ImportCounts counts = importCounts(plan, c.switched);
        EXPECT_EQ(importQuestionText(counts, QStringLiteral("conto")), c.question);
    }
    // With nothing left out, the question has no second line.
    const ImportPlan allNew = {{planned(State::New)}, false};
    EXPECT_EQ(importQuestionText(importCounts(allNew), QStringLiteral("conto")),
              QStringLiteral("Importare 1 movimenti nuovi in conto ?"));
}

// The rows set against the register again before they are written: what the user decided on
// the row shown holds only while the row is still to be imported as it was shown.
TEST(ImportDecision, TheUsersChoiceHoldsForTheStateTheUserSaw) {
    // The row goes in if the user's choice on the shown state was to import it and the state is
    // now the same, or has turned from MaybePresent to New. New turned to MaybePresent stays out,
    // since the user never saw that doubt.
    struct Case {
        State shown;
        bool switched;
        State now;
        bool imported;
    };
    const Case cases[] = {
        {State::New, false, State::New, true},
        {State::New, true, State::New, false},
        {State::New, false, State::Present, false}, // saved meanwhile
        {State::New, false, State::MaybePresent, false},
        {State::MaybePresent, true, State::MaybePresent, true},
        {State::MaybePresent, false, State::MaybePresent, false},
        {State::MaybePresent, true, State::New, true}, // its near movement removed meanwhile
        {State::MaybePresent, false, State::New, false},
        {State::MaybePresent, true, State::Present, false},
        {State::Present, true, State::New, false},
        {State::Error, true, State::Error, false},
        {State::NotBooked, true, State::NotBooked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shown) << " " << c.switched << " " << int(c.now));
        EXPECT_EQ(stillImported(planned(c.shown), c.switched, planned(c.now)), c.imported);
    }
}

// A register of 1000.00 euro on 1 March and -500.00 on 31 March, the statement's row of
// -12.50 on 15 March going in.
TEST(BalanceCheck, TheRegistersBalanceOnTheBanksDayOnceTheChosenRowsAreIn) {
    const QByteArray file =
        bankFileOf({{"01/03/24", "SALDO", " 1936270"}, {"31/03/24", "AFFITTO", "-968135"}});
    const QByteArray row = movementRecord(dateKeyOf(QStringLiteral("15/03/24")),
                                          QStringLiteral("PAGAMENTO"), QStringLiteral("-24204"));
    const ImportPlan onePlan = {{planned(State::New, row.constData())}, false};
    const auto checkOn = [&](QDate day, qint64 cents, const QList<bool>& switched = {}) {
        const Statement statement{QStringLiteral("generico"), {}, StatementBalance{day, cents}};
        return balanceCheck(file, statement, onePlan, switched);
    };
    struct Case {
        QDate day;
        qint64 cents;
        QList<bool> switched;
        double registerLire;
        bool agree;
    };
    // The bank's 987.50 euro are 1912066.625 lire, while the register holds 1936270 - 24204 =
    // 1912066. That gap of 0.625 comes from storing whole lire and must still count as agreement.
    // One cent more on the bank's side makes it about 20 lire, and that must not.
    const Case cases[] = {
        {QDate(2024, 3, 15), 98750, {}, 1936270 - 24204, true},
        {QDate(2024, 3, 15), 98751, {}, 1936270 - 24204, false}, // a cent off
        {QDate(2024, 3, 15), 100000, {true}, 1936270, true},     // the row left out
        {QDate(2024, 3, 14), 100000, {}, 1936270, true},         // the row comes after the day
        {QDate(2024, 3, 31), 48750, {}, 1936270 - 24204 - 968135, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.cents));
        const std::optional<BalanceCheck> check = checkOn(c.day, c.cents, c.switched);
        // The ASSERT comes first because balanceCheck gives an empty optional when there is
        // nothing to compare, as in the last two checks.
        ASSERT_TRUE(check);
        EXPECT_DOUBLE_EQ(check->registerLire, c.registerLire);
        EXPECT_DOUBLE_EQ(check->bankLire, double(c.cents) * lirePerEuro / 100);
        EXPECT_EQ(check->agree, c.agree);
    }
    EXPECT_FALSE(checkOn(QDate(2045, 1, 1), 0)) << "a day no register can hold";
    EXPECT_FALSE(balanceCheck(file, Statement{}, onePlan, {})) << "no balance stated";
}

} // namespace
} // namespace zorb::test
