/*
 * Reads registers with a date in the date box and compares, byte for byte, the spreadsheet file
 * that the read leaves behind. The export takes the date, text, amount and balance cells of the
 * rows shown, ends each cell with a tab and each row with CR LF, and closes with an empty line.
 * Without a date, or when the read is refused, the file on disk stays as it was.
 */
#include "bank/register_fixture.h"
#include "platform/text_box.h"

#include <QFile>
#include <QPushButton>

namespace zorb::test {
namespace {

QByteArray exported() {
    return fileBytes(QStringLiteral("zorbx.xls"));
}

class RegisterExportTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The export depends on this date. It also hides the first movement of the list below,
        // which still counts in the balance.
        window->Text3->setText(QStringLiteral("02/01/26"));
    }
    const std::vector<Movement> four = {
        {"01/01/26", "prima", "100000"},
        {"02/01/26", "caffè", "-30000"},
        {"03/02/26", "stipendio", "1234567"},
        {"04/02/26", "promemoria", "0"},
    };
};

TEST_F(RegisterExportTest, ShownMovementsGoToTheSpreadsheetFile) {
    readMovements(four); // separators on: their rows are not exported
    const auto line = [](QByteArray date, QByteArray causale, QByteArray amount,
                         QByteArray balance) {
        return date + '\t' + causale.leftJustified(28) + '\t' + amount + '\t' + balance + "\t\r\n";
    };
    // The balance starts at 100.000 - 30.000 = 70.000, though the first movement is not shown. The
    // text is in capitals and in Latin-1, where the accented letter is the single byte C8.
    EXPECT_EQ(exported(), "Ore 15:07\tElaborazione file conto dal 02/01/26\t\t\t\r\n" +
                              line("02/01/26", "CAFF\xc8", "-30.000", "70.000") +
                              line("03/02/26", "STIPENDIO", "1.234.567", "1.304.567") +
                              line("04/02/26", "PROMEMORIA", "0", "1.304.567") + "\r\n");
}

TEST_F(RegisterExportTest, TotalsAddTheirTwoRuleRows) {
    window->Command14->click(); // totals on
    readMovements(four);
    const QList<QByteArray> lines = exported().split('\n');
    ASSERT_EQ(lines.size(), 8); // six lines, the empty one, and nothing after the last end
    const QByteArray dashes = QByteArray(80, '-') + '\t';
    const QByteArray equals = QByteArray(80, '=') + '\t';
    // The three sum rows between the rules have no date cell and are not in the file.
    EXPECT_EQ(lines[4], dashes.repeated(4) + '\r');
    EXPECT_EQ(lines[5], equals.repeated(4) + '\r');
    EXPECT_EQ(lines[6], "\r");
    EXPECT_TRUE(lines[7].isEmpty());
}

TEST_F(RegisterExportTest, NoDateNoExportAndAnOldFileStays) {
    dir.write(QStringLiteral("zorbx.xls"), "vecchio");
    window->Text3->clear();
    readMovements(four);
    EXPECT_EQ(exported(), QByteArray("vecchio"));

    window->Text3->setText(QStringLiteral("02/01/26"));
    dialogs.expectBox();
    readFile(QByteArray("non una banca").repeated(10), QStringLiteral("altro"));
    EXPECT_EQ(exported(), QByteArray("vecchio"));
}

TEST_F(RegisterExportTest, AReadFromADateShowingNothingExportsTheTitle) {
    window->Text3->setText(QStringLiteral("01/01/27"));
    readMovements(four);
    EXPECT_EQ(exported(),
              QByteArray("Ore 15:07\tElaborazione file conto dal 01/01/27\t\t\t\r\n\r\n"));
}

TEST_F(RegisterExportTest, ThousandsOfRowsStopPastTwentyThousandCharacters) {
    window->Text3->setText(QStringLiteral("01/01/00"));
    readMovements(dailyMovements(3000, QDate(2000, 1, 1)));
    QByteArray text = exported();
    ASSERT_TRUE(text.endsWith("\t\r\n\r\n"));
    // Without the closing empty line the text ends with the last row's CR LF. Searching back from
    // size - 3 steps over that one and finds the end of the row before.
    text.chop(2);
    // Whole lines up to the first one that reaches the limit.
    const qsizetype lastLine = text.lastIndexOf("\r\n", text.size() - 3) + 2;
    EXPECT_LT(lastLine, 20'000);
    EXPECT_GE(text.size(), 20'000);
    // A day's first digit here shows that the last row starts with its date and is not a fragment.
    EXPECT_TRUE(text.sliced(lastLine).startsWith("0"));
}

} // namespace
} // namespace zorb::test
