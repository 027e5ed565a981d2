/*
 * Prepares a folder with three bank files and two text files, opens the window on it, and gives
 * tests the mouse actions and list readings they need. Clicks on entries go through middleOf,
 * which turns a text into a point.
 */
#include "config/chooser_fixture.h"

#include "support/bank_files.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {

// The starred names are the ones SetUp fills with a bank register; those after > get plain text.
const QByteArray ChooserTest::configuration = "Le mie carte\r\n"
                                              "*conto\r\n"
                                              "*altro.dat\r\n"
                                              "*terzo.dat\r\n"
                                              ">note.txt\r\n"
                                              ">zorb.log\r\n";

void ChooserTest::SetUp() {
    const QByteArray bank = bankFileOf({{"01/12/26", "stipendio", "100000"}});
    dir.write(QStringLiteral("zorb.cfg"), configuration);
    for (const char* name : {"conto", "altro.dat", "terzo.dat"})
        dir.write(QString::fromLatin1(name), bank);
    dir.write(QStringLiteral("note.txt"), "Rossi 06 123\r\n");
    dir.write(QStringLiteral("zorb.log"), "Lun 05/03/01 14:22 02:35 0612345 Rossi\r\n");
    // Comes last, so that the files are there when the window starts.
    StartedWindowTest::SetUp();
}

void ChooserTest::clickFile() {
    window->Command2->click();
}

void ChooserTest::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

namespace {

// The text must match exactly one entry. Scrolling comes before measuring, because the rectangle
// is relative to the viewport and an entry out of view could not be clicked.
QPoint middleOf(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    if (found.isEmpty())
        return {};
    list->scrollToItem(found.first());
    return list->visualItemRect(found.first()).center();
}

} // namespace

void ChooserTest::clickEntry(QListWidget* list, const QString& text) {
    // The viewport receives the click, as the point is in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOf(list, text));
}

void ChooserTest::doubleClickEntry(QListWidget* list, const QString& text) {
    const QPoint at = middleOf(list, text);
    // A person's double click is a click and a second press: the list takes it as a double
    // click only on the entry the first press chose.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList ChooserTest::entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace zorb::test
