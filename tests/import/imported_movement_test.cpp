#include "import/imported_movement.h"

#include "bank/bank_file.h"
#include "bank/entry/currency_switch.h"
#include "bank/register_fixture.h"
#include "import/statement_tables.h"
#include "platform/text_box.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

StatementRow rowOf(QDate date, const QString& description, qint64 cents) {
    return {1, StatementRow::Kind::Movement, date, description, cents, {}, {}};
}

// Expected texts are padded to 28, the width of the causale in a record; a longer one is cut
// there, even between words. A leading number is dropped as a reference when it has enough digits:
// nine stay, eleven go, and a date with its eight stays. Case is untouched here, since capitals
// come with the record.
TEST(ImportedCausale, DropsTheBanksReferenceAndRunsOfBlanksAndJoinsAccents) {
    const std::pair<QString, QString> cases[] = {
        {"123456789012345,123456   PAGAMENTO POS      ESSELUNGA", "PAGAMENTO POS ESSELUNGA"},
        {"  Pagamento\tPOS\r\n  esselunga  ", "Pagamento POS esselunga"},
        {"12345678901 SPESA", "SPESA"},
        {"1234.5678.90/12 SPESA", "SPESA"},
        {"123456789 SPESA", "123456789 SPESA"}, // too short for a reference: a number of its own
        {"15/03/2024 SPESA", "15/03/2024 SPESA"},
        {"123456789012345", "123456789012345"}, // nothing else to keep
        {"SPESA 123456789012345", "SPESA 123456789012345"},
        {"BONIFICO A VOSTRO FAVORE DA ROSSI MARIO", "BONIFICO A VOSTRO FAVORE DA "},
        {QStringLiteral(u"Caffè"), QStringLiteral(u"Caffè")},
        {QStringLiteral(u"Caffe\u0300 piu\u0300"), QStringLiteral(u"Caffè più")}, // accents apart
        {"", ""},
    };
    for (const auto& [description, causale] : cases)
        EXPECT_EQ(causaleOfDescription(description), causale.leftJustified(28))
            << description.toStdString();
}

// Lire are euro times 1936.27, rounded down and not towards zero: 0.05 is 96.81 and is stored as
// 96, but -0.05 as -97. The field holds a sign or blank and nine digits, so 516456.89 fits and one
// cent more needs a tenth digit.
TEST(ImportedAmount, IsTheEuroBoxTextStoredAsTheSaveStoresIt) {
    struct Case {
        qint64 cents;
        const char* box;
        const char* stored; // empty: too long for the record
    };
    const Case cases[] = {
        {0, "0.00", " 0"},
        {5, "0.05", " 96"},
        {-5, "-0.05", "-97"},
        {100, "1.00", " 1936"},
        {-100, "-1.00", "-1937"},
        {-1250, "-12.50", "-24204"},
        {123456, "1234.56", " 2390441"},
        {51645689, "516456.89", " 999999982"},
        {-51645689, "-516456.89", "-999999983"},
        {51645690, "516456.90", ""},
        {-51645690, "-516456.90", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(euroBoxText(c.cents), c.box);
        const ImportedMovement m = importedMovement(rowOf(QDate(2024, 3, 15), "X", c.cents));
        if (*c.stored == '\0') {
            EXPECT_EQ(m, (ImportedMovement{{}, "importo troppo grande"}));
        } else {
            EXPECT_EQ(m.error, "");
            // Skips 6 characters of date key and 28 of causale, which leaves the ten of the amount
            // and the line feed.
            EXPECT_EQ(m.record.sliced(34), QByteArray(c.stored).leftJustified(10) + '\n');
        }
    }
}

// A letter takes one byte in the record: È is C8, and each Cyrillic letter becomes one question
// mark, so the causale keeps its width (9 characters and 19 blanks).
TEST(ImportedRecord, IsTheDateKeyTheCausaleInCapitalsAndTheLire) {
    const ImportedMovement m = importedMovement(
        rowOf(QDate(2024, 3, 15), QStringLiteral(u"123456789012345,123456  Pagamento pos   Caffè"),
              -1250));
    EXPECT_EQ(m.record, QByteArray("C40315PAGAMENTO POS CAFF\xC8         -24204    \n"));
    const ImportedMovement cyrillic =
        importedMovement(rowOf(QDate(1999, 12, 31), QStringLiteral(u"Оплата ok"), 100));
    EXPECT_EQ(cyrillic.record,
              QByteArray("991231?????? OK" + QByteArray(19, ' ') + " 1936     \n"));
}

TEST(ImportedRecord, TakesOnlyTheDaysAKeyHolds) {
    const std::pair<QDate, const char*> cases[] = {
        {QDate(1940, 1, 1), "400101"},  {QDate(1999, 12, 31), "991231"},
        {QDate(2000, 2, 29), "A00229"}, {QDate(2039, 12, 31), "D91231"},
        {QDate(1939, 12, 31), ""},      {QDate(2040, 1, 1), ""},
    };
    for (const auto& [date, key] : cases) {
        const ImportedMovement m = importedMovement(rowOf(date, "X", -100));
        EXPECT_EQ(m.record.left(6), QByteArray(key)) << date.toString().toStdString();
        const QString why = *key == '\0' ? "data fuori dagli anni 1940-2039: " +
                                               date.toString(QStringLiteral("dd/MM/yyyy"))
                                         : QString();
        EXPECT_EQ(m.error, why);
    }
    const StatementRow undated{1, StatementRow::Kind::NotBooked, {}, "X", 0, {}, {}};
    EXPECT_EQ(importedMovement(undated), (ImportedMovement{{}, "data mancante"}));
}

// The same movements typed in the entry strip in euro and saved, beside the rows imported.
class ImportedAsTyped : public RegisterTest {};

TEST_F(ImportedAsTyped, AnImportedMovementIsTheRecordTheSaveWritesForTheSameTyping) {
    struct Case {
        const char* date;
        const char* causale;
        const char* amount;
        QString description;
        qint64 cents;
    };
    const Case cases[] = {
        {"15/03/24", "pagamento pos esselunga milano centro", "-12.5",
         "123456789012345,123456   Pagamento POS   esselunga milano centro", -1250},
        {"16/03/24", "bonifico", "1234.56", "BONIFICO", 123456},
        {"17/03/24", "commissione", "-0.01", "Commissione", -1},
        {"18/03/24", "interessi", ".05", "interessi", 5},
        {"19/03/24", "stipendio", "100", "STIPENDIO", 10000},
        {"20/03/24", "caff\u00e8", "-1.1", QStringLiteral(u"caffè"), -110},
        {"21/03/24", "vendita casa", "516456.89", "vendita casa", 51645689},
        {"22/03/24", "nota", "0", "nota", 0},
    };
    readMovements({{"01/03/24", "SALDO", "1000000"}});
    // The amounts in the table are euro, so the switch has to come before the typing.
    switchCurrency(*window);
    for (const Case& c : cases) {
        window->Text3->setText(QString::fromUtf8(c.date));
        window->Text4->setText(QString::fromUtf8(c.causale));
        window->Text5->setText(QString::fromUtf8(c.amount));
        dialogs.expectQuestion(true);
        window->Command22->click();
    }
    const QByteArray file = fileBytes(QStringLiteral("conto"));
    // Two records stand before the typed ones, so case 0 is record 3. A wrong count stops the test
    // here, before recordAt is asked for records the file may not hold.
    ASSERT_EQ(recordCount(file.size()), 2 + qint64(std::size(cases)));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Qt reads a two-digit year as 19yy, so 24 comes out as 1924 and needs the hundred years.
        const QDate date = QDate::fromString(QString::fromUtf8(c.date), "dd/MM/yy").addYears(100);
        const ImportedMovement imported = importedMovement(rowOf(date, c.description, c.cents));
        EXPECT_EQ(imported.record, recordAt(file, i + 3).toByteArray()) << c.causale;
    }
}

} // namespace
} // namespace zorb::test
