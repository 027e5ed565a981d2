/*
 * Puts the notebook window in its starting state for the call tests and drives its controls
 * through Qt mouse events.
 */
#include "phone/phone_fixture.h"

#include "platform/memo_box.h"
#include "platform/text_box.h"

#include <QTest>

namespace zorb::test {

void PhoneTest::SetUp() {
    NotebookTest::SetUp();
    window->state.workStrings[11] = QStringLiteral("9600,n,8,1");
    window->state.workStrings[12] = modem.device();
}

void PhoneTest::selectInTextBox(const QString& text, int start, int length) {
    // The text goes in first, as setText drops any selection; the release is sent without a press,
    // which would clear the selection just made.
    window->Text4->setText(text);
    window->Text4->setSelection(start, length);
    QTest::mouseRelease(window->Text4, Qt::LeftButton);
}

void PhoneTest::openCallWindow(const QString& number) {
    selectInTextBox(number, 0, int(number.size()));
    ASSERT_TRUE(visible(window->Picture1));
    ASSERT_EQ(window->Text8->text(), number);
}

void PhoneTest::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

QString PhoneTest::shownMessage() const {
    return visible(window->Text6) ? window->Text6->text() : QString();
}

} // namespace zorb::test
