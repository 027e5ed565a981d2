#include "bank/register_fixture.h"
#include "platform/grid.h"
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

// However long the export grows, every movement the read shows is in it: the demo read from
// 01/01/24 shows 842 and ends in 2025, far past 20,000 characters.
TEST_F(RegisterExportTest, EveryShownMovementIsExported) {
    QFile demo(QStringLiteral(ZORB_DEMO_DIR "/conto.dat"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    struct Case {
        const char* what;
        QByteArray file;
        const char* from;
        int movements;
    } cases[] = {
        {"the demo", demo.readAll(), "01/01/24", 842},
        {"three thousand days", bankFileOf(dailyMovements(3000, QDate(2000, 1, 1))), "01/01/00",
         3000},
    };
    for (const Case& c : cases) {
        window->Text3->setText(QLatin1String(c.from));
        readFile(c.file);
        QList<QByteArray> lines = exported().split('\n');
        ASSERT_EQ(lines.size(), 1 + c.movements + 2) << c.what; // the empty line, then nothing
        EXPECT_TRUE(lines[0].startsWith("Ore 15:07\tElaborazione file conto dal ")) << c.what;
        // The last grid row with a date is the last line before the empty one.
        int last = window->Grid1->rows() - 1;
        while (last > 0 && window->Grid1->textMatrix(last, 2).isEmpty())
            --last;
        EXPECT_TRUE(
            lines[c.movements].startsWith(window->Grid1->textMatrix(last, 2).toLatin1() + '\t'))
            << c.what;
        EXPECT_EQ(lines[c.movements + 1], "\r") << c.what;
        EXPECT_GT(exported().size(), 20'000) << c.what;
    }
}

} // namespace
} // namespace zorb::test
