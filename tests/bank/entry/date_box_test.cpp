/*
 * Drives the date box by typing, setting its text and clicking buttons, then checks what follows.
 * A change of the text may rewrite it, store a date in state.shownDate or raise a message, and the
 * step buttons start from that stored date when the box holds an incomplete one. The tests
 * therefore compare the box with the stored date and, where it matters, with the weekday label and
 * the messages. Today comes from the fixture's clock, which keeps the expected dates fixed.
 */
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/text_box.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {
namespace {

const QString wrongDate = QStringLiteral("Data Errata, usa gg/mm/aa !");

class DateBoxTest : public RegisterTest {
protected:
    QDateTime midnight(int year, int month, int day) const {
        return QDateTime(QDate(year, month, day), QTime(0, 0));
    }
    QDateTime shownDate() const { return window->state.shownDate; }
    QString box() const { return window->Text3->text(); }
    QString weekday() const { return window->Label12->text(); }
};

TEST_F(DateBoxTest, TypingAFourDigitYearLeavesTwoAndTheDate) {
    // Eight characters already make a date, so 2019 is stored before the year is finished. The
    // last two keys make ten characters, which are rewritten to 25/12/99 and read again as 1999.
    QTest::keyClicks(window->Text3, QStringLiteral("25/12/19"));
    EXPECT_EQ(shownDate(), midnight(2019, 12, 25)); // on the way
    QTest::keyClicks(window->Text3, QStringLiteral("99"));
    EXPECT_EQ(box(), QStringLiteral("25/12/99"));
    EXPECT_EQ(shownDate(), midnight(1999, 12, 25));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DateBoxTest, EveryTextSetOrPastedIsReadAsItComes) {
    struct Case {
        QString text;
        QString box;
        QDateTime shown; // invalid: left as it was
        bool refused;
    };
    // No row below yields this date, so finding it afterwards proves that the text stored nothing.
    const QDateTime before = midnight(2020, 6, 1);
    const Case cases[] = {
        {"01/01/05", "01/01/05", midnight(2005, 1, 1), false},
        {"31/12/29", "31/12/29", midnight(2029, 12, 31), false},
        {"01/01/30", "01/01/30", midnight(1930, 1, 1), false},
        {"25/12/1999\r\n", "25/12/99", midnight(1999, 12, 25), false},
        {"31/02/99", "", {}, true},
        {"25-12-99", "", {}, true},
        {"25/12/9\n", "25/12/9", before, false}, // the line break goes, seven characters stay
        {"25/12/9", "25/12/9", before, false},
        {"1/12/1999", "1/12/1999", before, false},
        {QString(100000, QLatin1Char('1')), QString(32767, QLatin1Char('1')), before, false},
    };
    for (const Case& c : cases) {
        // Emptying the box first makes each setText a real change. The messages and the stored
        // date are reset after it, so the checks see just the effect of the row's own text.
        window->Text3->clear();
        messages.clear();
        window->state.shownDate = before;
        window->Text3->setText(c.text);
        EXPECT_EQ(box(), c.box) << c.text.toStdString();
        // A refused text stores the clock's present moment, time of day included, so the empty
        // date in those rows is not compared.
        EXPECT_EQ(shownDate(), c.refused ? clock.now() : c.shown) << c.text.toStdString();
        EXPECT_EQ(messages, c.refused ? QStringList{wrongDate} : QStringList())
            << c.text.toStdString();
    }
}

TEST_F(DateBoxTest, ADateTypedDuringTheMessageIsKept) {
    // The new date arrives while the message about 31/02/99 is still open. Whatever the box does
    // after the message closes must not wipe or replace it.
    duringNextMessage([this] { window->Text3->setText(QStringLiteral("01/02/03")); });
    window->Text3->setText(QStringLiteral("31/02/99"));
    EXPECT_EQ(messages, QStringList{wrongDate});
    EXPECT_EQ(box(), QStringLiteral("01/02/03"));
    EXPECT_EQ(shownDate(), midnight(2003, 2, 1));
}

TEST_F(DateBoxTest, InTextModeTheBoxHoldsRecordNumbers) {
    // In mode 0 these eight characters would be refused as a date. In mode 1 they pass unread and
    // the stored date stays.
    window->state.fileMode = 1;
    const QDateTime before = shownDate();
    window->Text3->setText(QStringLiteral("12345678"));
    EXPECT_EQ(box(), QStringLiteral("12345678"));
    EXPECT_EQ(shownDate(), before);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DateBoxTest, EscapeAndTheCrossEmptyTheBox) {
    for (const int mode : {0, 1}) {
        window->state.fileMode = mode;
        window->Text3->setText(QStringLiteral("12"));
        QTest::keyClick(window->Text3, Qt::Key_Escape);
        EXPECT_EQ(box(), QString()) << mode;
    }
    window->state.fileMode = 0;
    // Puts a date and a weekday in place first, otherwise the two checks for empty text would
    // prove nothing.
    window->Command29->click();
    window->Command11->click();
    EXPECT_EQ(box(), QString());
    EXPECT_EQ(weekday(), QString());
}

TEST_F(DateBoxTest, PlusAndMinusStepTheLastAcceptedDate) {
    window->Command29->click(); // empty box: today
    EXPECT_EQ(box(), QStringLiteral("22/12/26"));
    EXPECT_EQ(weekday(), QStringLiteral("Martedi'"));

    window->Text3->setText(QStringLiteral("25/12/99"));
    window->Command29->click();
    EXPECT_EQ(box(), QStringLiteral("26/12/99"));
    EXPECT_EQ(weekday(), QStringLiteral("Domenica"));

    // 26/12/99 is still the stored date, so two steps back give 25/12/99 and then 24/12/99.
    window->Text3->setText(QStringLiteral("26/1")); // incomplete: the last date counts
    window->Command30->click();
    window->Command30->click();
    EXPECT_EQ(box(), QStringLiteral("24/12/99"));

    window->Text3->setText(QStringLiteral("01/03/00"));
    window->Command30->click();
    EXPECT_EQ(box(), QStringLiteral("29/02/00"));
}

TEST_F(DateBoxTest, TheMonthStepIsThirtyDays) {
    window->Command25->click();
    EXPECT_EQ(window->Command25->text(), QStringLiteral("m"));
    EXPECT_EQ(window->state.dayStep, 30);
    // 2000 is a leap year: 29 days after 31 January is 29 February, and the thirtieth is 1 March.
    window->Text3->setText(QStringLiteral("31/01/00"));
    window->Command29->click();
    EXPECT_EQ(box(), QStringLiteral("01/03/00"));
    window->Command25->click();
    EXPECT_EQ(window->Command25->text(), QStringLiteral("g"));
    EXPECT_EQ(window->state.dayStep, 1);
}

TEST_F(DateBoxTest, SteppingPast2029ContinuesIn1930) {
    window->Text3->setText(QStringLiteral("31/12/29"));
    window->Command29->click();
    // The next day is 1 January 2030, but the box writes two year digits and 30 is read as 1930.
    // The weekday follows the date read back: 1 January 1930 was a Wednesday, in 2030 it is a
    // Tuesday.
    EXPECT_EQ(box(), QStringLiteral("01/01/30"));
    EXPECT_EQ(shownDate(), midnight(1930, 1, 1));
    EXPECT_EQ(weekday(), QStringLiteral("Mercoledi'"));
    window->Command29->click();
    EXPECT_EQ(shownDate(), midnight(1930, 1, 2));
}

TEST_F(DateBoxTest, TheFormatCaptionGoesBack365Days) {
    // 2000 has 366 days, so 365 days before 10/01/01 is 11/01/00. A step of one calendar year
    // would give 10/01/00.
    clock.current = QDateTime(QDate(2001, 1, 10), QTime(9, 30));
    QTest::mouseClick(window->Label8, Qt::LeftButton);
    EXPECT_EQ(box(), QStringLiteral("11/01/00"));
    EXPECT_EQ(weekday(), QStringLiteral("Martedi'"));
}

} // namespace
} // namespace zorb::test
