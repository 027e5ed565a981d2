/*
 * Runs three writers of the bank register, save, delete and export, through the cells of a fault
 * test. The table in writers() gives each one its target file, the bytes a good write leaves, the
 * steps before the command and the command itself. The cells made from that table are the test's
 * parameters, and runCell handles one per test. SetUp starts each from the same five movements
 * that the expected bytes are built from.
 */
#include "bank/register_fixture.h"
#include "faults/writer_faults.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace zorb::test {
namespace {

std::vector<Movement> five() {
    return dailyMovements(5, QDate(2026, 12, 1));
}
const Movement spesa{"22/12/26", "SPESA", "-100"};
const QByteArray oldExport = "esportazione precedente\r\n";

std::vector<Movement> withoutSecond() {
    std::vector<Movement> kept = five();
    // Index 1 is movement 2, the one the delete selects with rowOfMovement(2); the two must change
    // together.
    kept.erase(kept.begin() + 1);
    return kept;
}

std::vector<Movement> withSpesa() {
    std::vector<Movement> all = five();
    // Its date, 22/12/26, is after the last daily movement, 05/12/26, so the end is its place in
    // date order.
    all.push_back(spesa);
    return all;
}

// A spreadsheet line of the export.
QByteArray exportLine(QByteArray date, QByteArray causale, QByteArray amount, QByteArray balance) {
    // The causale is padded with spaces to 28 and a longer one is not cut: MOVIMENTO 4 has 11
    // characters and gets 17 spaces.
    return date + '\t' + causale.leftJustified(28) + '\t' + amount + '\t' + balance + "\t\r\n";
}

// The register of five daily movements from 01/12/26 read, and an export of an earlier read.
class BankFaultTest : public WriterFaultTest<BankFaultTest, RegisterTest> {
public:
    static const std::vector<Writer<BankFaultTest>>& writers();

protected:
    void SetUp() override {
        WriterFaultTest::SetUp();
        readMovements(five());
        // Written after the read, so the old content is these bytes even if that read made an
        // export itself.
        dir.write(QStringLiteral("zorbx.xls"), oldExport);
    }
};

const std::vector<Writer<BankFaultTest>>& BankFaultTest::writers() {
    using Kind = Fault::Kind;
    // The export's balances still count the movements before its first date: 140.000 after -30.000
    // means 170.000 came before, and 100.000 more gives 240.000.
    static const std::vector<Writer<BankFaultTest>> all = {
        {.name = "bank save",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("conto"),
         .written = bankFileOf(withSpesa()),
         .prepare =
             [](BankFaultTest& t) {
                 // The causale is typed in lower case below, while the expected file is built from
                 // SPESA.
                 t.window->Text3->setText(spesa.date);
                 t.window->Text4->setText(QStringLiteral("spesa"));
                 t.window->Text5->setText(spesa.amount);
             },
         .asksFirst = true,
         .command = [](BankFaultTest& t) { t.window->Command22->click(); },
         .toldSuccess = notice(QStringLiteral("Comando eseguito !")),
         .refusals = {Kind::NotARegister, Kind::CutRecord, Kind::CrLfRecords, Kind::Gone}},
        {.name = "bank delete",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("conto"),
         .written = bankFileOf(withoutSecond()),
         .prepare = [](BankFaultTest& t) { t.clickCell(t.rowOfMovement(2), 0); },
         .asksFirst = true,
         .command = [](BankFaultTest& t) { t.window->Command23->click(); },
         .toldSuccess = notice(QStringLiteral("Comando eseguito !")),
         .refusals = {Kind::NotARegister, Kind::CutRecord, Kind::CrLfRecords, Kind::Gone}},
        // A read from a date writes the movements shown to the spreadsheet file.
        {.name = "register export",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("zorbx.xls"),
         .written = "Ore 15:07\tElaborazione file conto dal 04/12/26\t\t\t\r\n" +
                    exportLine("04/12/26", "MOVIMENTO 4", "-30.000", "140.000") +
                    exportLine("05/12/26", "MOVIMENTO 5", "100.000", "240.000") + "\r\n",
         .prepare = [](BankFaultTest& t) { t.window->Text3->setText(QStringLiteral("04/12/26")); },
         .asksFirst = false,
         .command = [](BankFaultTest& t) { t.clickRead(); },
         .refusals = {},
         .keepsVersions = false},
    };
    return all;
}

TEST_P(BankFaultTest, LeavesTheOldFileOrTheNewAndSaysSo) {
    runCell();
}

INSTANTIATE_TEST_SUITE_P(Bank, BankFaultTest,
                         ::testing::ValuesIn(cellsOf(BankFaultTest::writers())), cellName);

} // namespace
} // namespace zorb::test
