#include "import/import_plan.h"

#include "bank/bank_file.h"
#include "import/imported_movement.h"
#include "import/statement_tables.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace zorb::test {
namespace {

using Kind = StatementRow::Kind;
using State = PlannedState;

StatementRow row(const char* date, const char* description, qint64 cents,
                 Kind kind = Kind::Movement) {
    return {1,
            kind,
            QDate::fromString(QString::fromLatin1(date), "dd/MM/yyyy"),
            QString::fromUtf8(description),
            cents,
            {},
            {}};
}

Statement statementOf(const QList<StatementRow>& rows) {
    return {QStringLiteral("generico"), rows, std::nullopt};
}

// Runs the whole path from statement to new register. A refusal is reported but doesn't stop the
// caller, which then goes on with whatever content came back.
QByteArray imported(const QByteArray& registerFile, const Statement& statement) {
    const BankChange change =
        withImported(registerFile, recordsToImport(importPlan(statement, registerFile)));
    EXPECT_EQ(change.fault, BankFault::None);
    return change.content;
}

// -12.50 euro, as the register stores it.
const char* const minus1250 = "-24204";

// Two of the rows are equal, and both have to go in: the header, SALDO and four rows make six
// records. On the second import each row finds a movement of its own, so nothing is added.
TEST(DuplicateRule, AStatementImportedTwiceAddsNothing) {
    const Statement statement =
        statementOf({row("15/03/2024", "ESSELUNGA", -1250), row("15/03/2024", "ESSELUNGA", -1250),
                     row("16/03/2024", "STIPENDIO", 150000), row("17/03/2024", "AMAZON", -1250)});
    const QByteArray once = imported(bankFileOf({{"01/03/24", "SALDO", "1000000"}}), statement);
    EXPECT_EQ(recordCount(once.size()), 6);
    const ImportPlan again = importPlan(statement, once);
    EXPECT_EQ(statesOf(again), QList<State>(4, State::Present));
    EXPECT_TRUE(recordsToImport(again).isEmpty());
    EXPECT_EQ(imported(once, statement), once);
}

// A row whose id was imported before is present whatever became of its movement, and takes
// the movement of its day and amount that is left, so that a new row of the same day and
// amount stays new.
TEST(DuplicateRule, ARowImportedBeforeByItsIdIsPresentAndTakesItsMovement) {
    const auto withId = [](StatementRow r, const char* id) {
        r.id = QString::fromLatin1(id);
        return r;
    };
    struct Case {
        const char* name;
        std::vector<Movement> movements;
        QList<StatementRow> rows;
        QList<State> states;
        QList<qint64> matched;
    };
    const Case cases[] = {
        {"the causale changed",
         {{"15/03/24", "CAFFE", "-6777"}},
         {withId(row("15/03/2024", "BAR SPORT", -350), "F1")},
         {State::Present},
         {1}},
        {"the date changed",
         {{"13/03/24", "BAR SPORT", "-6777"}},
         {withId(row("15/03/2024", "BAR SPORT", -350), "F1")},
         {State::Present},
         {0}},
        {"a second coffee the same day",
         {{"15/03/24", "CAFFE", "-6777"}},
         {withId(row("15/03/2024", "BAR SPORT", -350), "F9"),
          withId(row("15/03/2024", "BAR SPORT", -350), "F1")},
         {State::New, State::Present},
         {0, 1}},
        {"an id not seen before",
         {},
         {withId(row("15/03/2024", "BAR SPORT", -350), "F7")},
         {State::New},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportPlan plan =
            importPlan(statementOf(c.rows), bankFileOf(c.movements), lirePerEuro, {"F1"});
        EXPECT_EQ(statesOf(plan), c.states);
        QList<qint64> matched;
        for (const PlannedRow& r : plan.rows)
            matched.append(r.registerMovement);
        EXPECT_EQ(matched, c.matched);
    }
}

// The statements share the two equal C rows. Both must be found, and the register must end up byte
// for byte as if one statement had brought in everything.
TEST(DuplicateRule, OverlappingStatementsAddOnlyTheRowsNotYetIn) {
    const QList<StatementRow> all = {
        row("10/03/2024", "A", -1250), row("11/03/2024", "B", -1250), row("12/03/2024", "C", 2000),
        row("12/03/2024", "C", 2000),  row("13/03/2024", "D", -5000), row("14/03/2024", "E", 10000),
    };
    const QByteArray start = bankFileOf({{"01/03/24", "SALDO", "1000000"}});
    const QByteArray first = imported(start, statementOf(all.mid(0, 4)));
    const Statement second = statementOf(all.mid(2));
    EXPECT_EQ(statesOf(importPlan(second, first)),
              (QList<State>{State::Present, State::Present, State::New, State::New}));
    EXPECT_EQ(imported(first, second), imported(start, statementOf(all)));
}

// A movement can stand for one row only. On the same day and amount, a row with the same causale
// takes it before a row without; a movement a few days off gives MaybePresent, and four days off
// on either side is too far. In the nearest-day case the row of the 14th takes VICINO, one day
// away, and the rows of the 15th and 16th, also in reach of it, stay New.
TEST(DuplicateRule, RowsAndMovementsOfOneDayAndAmountAreCountedNotMerged) {
    struct Case {
        const char* name;
        // The underscore is needed because register is a reserved word in C++. In matched,
        // movements count from 1 without the header, and 0 means none was found.
        std::vector<Movement> register_;
        QList<StatementRow> rows;
        QList<State> states;
        QList<qint64> matched; // the register movement each row was found as
    };
    const Case cases[] = {
        {"two equal rows, one of them in the register",
         {{"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250), row("15/03/2024", "ESSELUNGA", -1250)},
         {State::Present, State::New},
         {1, 0}},
        {"two equal rows, none in the register",
         {},
         {row("15/03/2024", "ESSELUNGA", -1250), row("15/03/2024", "ESSELUNGA", -1250)},
         {State::New, State::New},
         {0, 0}},
        {"one row, two equal movements",
         {{"15/03/24", "ESSELUNGA", minus1250}, {"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::Present},
         {1}},
        {"the causale decides which row is present",
         {{"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "AMAZON", -1250), row("15/03/2024", "ESSELUNGA", -1250)},
         {State::New, State::Present},
         {0, 1}},
        {"without a causale in common, the first row is",
         {{"15/03/24", "SPESA A MANO", minus1250}},
         {row("15/03/2024", "AMAZON", -1250), row("15/03/2024", "ESSELUNGA", -1250)},
         {State::Present, State::New},
         {1, 0}},
        {"typed by hand two days before",
         {{"13/03/24", "SPESA A MANO", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::MaybePresent},
         {1}},
        {"typed by hand three days after",
         {{"18/03/24", "SPESA A MANO", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::MaybePresent},
         {1}},
        {"four days off is another movement",
         {{"11/03/24", "SPESA A MANO", minus1250}, {"19/03/24", "SPESA A MANO", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::New},
         {0}},
        {"another amount is another movement",
         {{"15/03/24", "ESSELUNGA", "-24203"}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::New},
         {0}},
        {"a typed movement stands for one row only, the nearest day first",
         {{"10/03/24", "LONTANO", minus1250}, {"13/03/24", "VICINO", minus1250}},
         {row("14/03/2024", "A", -1250), row("15/03/2024", "B", -1250),
          row("16/03/2024", "C", -1250)},
         {State::MaybePresent, State::New, State::New},
         {2, 0, 0}},
        {"a movement found as one row is not maybe another",
         {{"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250), row("16/03/2024", "ESSELUNGA", -1250)},
         {State::Present, State::New},
         {1, 0}},
        {"a key written with the older digits of the 2020s",
         {{"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250)},
         {State::Present},
         {1}},
        {"a row not booked matches nothing",
         {{"15/03/24", "ESSELUNGA", minus1250}},
         {row("15/03/2024", "ESSELUNGA", -1250, Kind::NotBooked),
          row("16/03/2024", "ESSELUNGA", -1250)},
         {State::NotBooked, State::MaybePresent},
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = bankFileOf(c.register_);
        // The header takes up the first recordLength bytes, so this offset is the first byte of
        // the first movement's key. The case is picked by the end of its name: rename it and the
        // older digit is no longer tested, though the case still passes.
        if (QByteArrayView(c.name).endsWith("2020s"))
            file.replace(recordLength, 1, "2"); // "C40315" as older files wrote it
        const ImportPlan plan = importPlan(statementOf(c.rows), file);
        EXPECT_EQ(statesOf(plan), c.states);
        QList<qint64> matched;
        for (const PlannedRow& r : plan.rows) {
            matched.append(r.registerMovement);
            // New rows start out chosen and the others don't, so a doubtful row goes in only by
            // the user's decision.
            EXPECT_EQ(r.chosen, r.state == State::New);
        }
        EXPECT_EQ(matched, c.matched);
    }
}

TEST(DuplicateRule, MaybePresentIsImportedOnlyWhenChosen) {
    const QByteArray start = bankFileOf({{"13/03/24", "SPESA A MANO", minus1250}});
    ImportPlan plan = importPlan(statementOf({row("15/03/2024", "ESSELUNGA", -1250)}), start);
    EXPECT_TRUE(recordsToImport(plan).isEmpty());
    // Choosing the row is enough: the plan keeps what is needed to write it, and recordsToImport
    // then yields its record.
    plan.rows[0].chosen = true;
    EXPECT_EQ(withImported(start, recordsToImport(plan)).content,
              bankFileOf(
                  {{"13/03/24", "SPESA A MANO", minus1250}, {"15/03/24", "ESSELUNGA", minus1250}}));
}

TEST(ImportedOrder, ANewestFirstStatementIsTurnedRoundKeepingEachDaysOrder) {
    const std::vector<Movement> start = {{"16/03/24", "X", "-1000"}, {"20/03/24", "Z", "-1000"}};
    // The bank lists each day's latest movement first: B1 came before B2.
    const Statement newestFirst =
        statementOf({row("17/03/2024", "C", -100), row("16/03/2024", "B2", -100),
                     row("16/03/2024", "B1", -100), row("15/03/2024", "A", -100)});
    const Statement oldestFirst =
        statementOf({row("15/03/2024", "A", -100), row("16/03/2024", "B1", -100),
                     row("16/03/2024", "B2", -100), row("17/03/2024", "C", -100)});
    // One euro is 1936.27 lire, stored here as -1937 for -100 cents, just as 12.50 euro, 24203.375
    // lire, is stored as 24204. X was in the register first, so it stays ahead of B1 and B2 on the
    // same day.
    const QByteArray expected = bankFileOf({{"15/03/24", "A", "-1937"},
                                            {"16/03/24", "X", "-1000"},
                                            {"16/03/24", "B1", "-1937"},
                                            {"16/03/24", "B2", "-1937"},
                                            {"17/03/24", "C", "-1937"},
                                            {"20/03/24", "Z", "-1000"}});
    EXPECT_TRUE(importPlan(newestFirst, bankFileOf(start)).newestFirst);
    EXPECT_FALSE(importPlan(oldestFirst, bankFileOf(start)).newestFirst);
    EXPECT_EQ(imported(bankFileOf(start), newestFirst), expected);
    EXPECT_EQ(imported(bankFileOf(start), oldestFirst), expected);

    // Records handed over in the statement's own order are turned round all the same.
    QList<QByteArray> records;
    for (const StatementRow& r : newestFirst.rows)
        records.append(importedMovement(r).record);
    EXPECT_EQ(withImported(bankFileOf(start), records).content, expected);

    // A choice of one day's rows keeps the day in time order.
    ImportPlan plan = importPlan(newestFirst, bankFileOf(start));
    // Taking out the first and last rows leaves B2 and B1, both of the 16th, so the dates of the
    // remaining records no longer show which way the statement runs. The order has to come from
    // the plan, which saw every row; worked out from the chosen records alone, the day would stay
    // reversed.
    plan.rows[0].chosen = false;
    plan.rows[3].chosen = false;
    EXPECT_EQ(withImported(bankFileOf(start), recordsToImport(plan)).content,
              bankFileOf({{"16/03/24", "X", "-1000"},
                          {"16/03/24", "B1", "-1937"},
                          {"16/03/24", "B2", "-1937"},
                          {"20/03/24", "Z", "-1000"}}));
}

TEST(ImportedOrder, OnePassFilesEveryRecordWhereTheSaveWouldOneByOne) {
    // The fixed seed gives the same days on each run, so a failure can be repeated.
    QRandomGenerator random(20240315);
    const QDate first(2023, 1, 1);
    std::vector<Movement> movements;
    for (int i = 0; i < 2000; ++i)
        movements.push_back({first.addDays(i / 3).toString("dd/MM/yy"),
                             QStringLiteral("M%1").arg(i), QStringLiteral("-1000")});
    QList<QByteArray> records;
    for (int i = 0; i < 300; ++i) {
        // From before the register's first day to after its last, in no order; the first
        // record the earliest and the last the latest, so that none is turned round.
        const int day = i == 0 ? -5 : i == 299 ? 700 : int(random.bounded(-5, 700));
        records.append(movementRecord(dateKeyOf(first.addDays(day).toString("dd/MM/yy")),
                                      QStringLiteral("R%1").arg(i), QStringLiteral("-5")));
    }
    // Inserting the records one at a time gives the expected file. Days repeat among the 300
    // records and fall on days the register already has, so the order within a day is compared
    // too.
    QByteArray oneByOne = bankFileOf(movements);
    for (const QByteArray& record : records)
        oneByOne = withMovementInserted(oneByOne, record).content;
    const BankChange change = withImported(bankFileOf(movements), records);
    ASSERT_EQ(change.fault, BankFault::None);
    EXPECT_EQ(change.content, oneByOne);
}

// The movements run into 2031 and the records into 2032. The size is what the test is about, but
// it asserts the content and sets no time limit.
TEST(ImportedOrder, TenThousandRecordsIntoEightyNineThousandMovements) {
    // Three movements a day from 1950 on, a record every third day: both within the years a
    // key holds.
    const QDate first(1950, 1, 1);
    std::vector<Movement> movements;
    for (int i = 0; i < 89000; ++i)
        movements.push_back({first.addDays(i / 3).toString("dd/MM/yy"),
                             QStringLiteral("MOVIMENTO %1").arg(i), QStringLiteral("-1000")});
    QList<QByteArray> records;
    for (int i = 0; i < 10000; ++i)
        records.append(movementRecord(dateKeyOf(first.addDays(i * 3).toString("dd/MM/yy")),
                                      QStringLiteral("IMPORTATO %1").arg(i), QStringLiteral("-5")));
    const QByteArray file = bankFileOf(movements);
    const BankChange change = withImported(file, records);
    ASSERT_EQ(change.fault, BankFault::None);

    // Expected: every movement and record in key order, a day's movements before its records.
    QList<QByteArray> all;
    // Record 1 is the header, so the movements start at 2.
    for (qint64 n = 2; n <= recordCount(file.size()); ++n)
        all.append(recordAt(file, n).toByteArray());
    // The records go after the movements and the sort is stable, so on equal keys the movements
    // stay first and the records keep their order. An unstable sort would make the expected file
    // arbitrary within a day.
    all += records;
    std::stable_sort(all.begin(), all.end(), [](const QByteArray& a, const QByteArray& b) {
        return keyBefore(a.first(6), b.first(6));
    });
    // Compared whole, but not printed whole when they differ.
    EXPECT_TRUE(change.content == headerWithCount(newBankHeader(), 99001) + all.join());
}

TEST(ImportedOrder, TheChangeIsRefusedAsASaveIs) {
    const QByteArray record = movementRecord("C40315", "NUOVO", "-5");
    const QByteArray good = bankFileOf({{"01/03/24", "SALDO", "1000"}});
    // The header's count includes the header itself: a count of maxRecordCount - 1 goes with
    // maxRecordCount - 2 movements and leaves room for one more. So two records are refused as
    // Full, while one, tried after the loop, brings the count to 99999. The movements are filler
    // of the right length.
    QByteArray full = headerWithCount(newBankHeader(), maxRecordCount - 1);
    full += QByteArray(recordLength - 1, 'x').append('\n').repeated(maxRecordCount - 2);
    struct Case {
        const char* name;
        QByteArray file;
        QList<QByteArray> records;
        BankFault fault;
        qint64 badRecord;
    };
    // The number in badRecord points into the register: 1 for the CR LF file. When the record
    // handed over is the bad one, cut to 44 bytes, the fault is the same but the number is 0.
    const Case cases[] = {
        {"not a register", "una lettera\n", {record}, BankFault::NotBankFile, 0},
        {"CR LF records", withCrLfRecords(good), {record}, BankFault::BadRecord, 1},
        {"a cut last record", good + "C40316", {record}, BankFault::IncompleteRecord, 0},
        {"more than the header counts", full, {record, record}, BankFault::Full, 0},
        {"a record that is none", good, {record.first(44)}, BankFault::BadRecord, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BankChange change = withImported(c.file, c.records);
        EXPECT_EQ(change.fault, c.fault);
        EXPECT_EQ(change.badRecord, c.badRecord);
        // A refusal hands back no content at all, so a caller can't write a half-changed register.
        EXPECT_TRUE(change.content.isEmpty());
    }
    const BankChange last = withImported(full, {record});
    ASSERT_EQ(last.fault, BankFault::None);
    EXPECT_EQ(last.content.first(6), "99999 ");
    EXPECT_EQ(last.content.size(), maxRecordCount * recordLength);
    // Empty bytes count as a new register, which gets its header along with the first record. With
    // no records to add, the file comes back unchanged.
    EXPECT_EQ(withImported(QByteArray(), {record}).content,
              headerWithCount(newBankHeader(), 2) + record);
    EXPECT_EQ(withImported(good, {}).content, good);
}

} // namespace
} // namespace zorb::test
