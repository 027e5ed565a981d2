/*
 * Puts the started window into text mode and gives the tests their steps: writing a notebook,
 * typing, searching and reading back the grid.
 */
#include "text/notebook_fixture.h"

#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QPushButton>
#include <QTest>

namespace zorb::test {

void NotebookTest::SetUp() {
    StartedWindowTest::SetUp();
    clickModeLabel();
    // A failure here leaves only this function: a derived SetUp carries on, but the test body is
    // not run.
    ASSERT_EQ(window->state.fileMode, 1);
}

void NotebookTest::clickModeLabel() {
    QTest::mouseClick(window->Label3, Qt::LeftButton);
}

void NotebookTest::useNotebook(const QByteArray& bytes, const QString& name) {
    dir.write(name, bytes);
    // Nothing is listed yet; the grid keeps its old rows until the next reading or search.
    window->state.textFileName = name;
}

void NotebookTest::type(const QString& text) {
    QTest::keyClicks(window->Text4, text);
}

void NotebookTest::press(Qt::Key key) {
    QTest::keyClick(window->Text4, key);
}

void NotebookTest::search(const QString& text) {
    window->Text4->setText(text);
    window->Command3->click();
}

QList<QStringList> NotebookTest::listed() const {
    QList<QStringList> rows;
    for (int r = 2; r < window->Grid1->rows(); ++r)
        if (!cell(r, 0).isEmpty())
            rows.append({cell(r, 0), cell(r, 1)});
    return rows;
}

QByteArray NotebookTest::notebook(const QString& name) const {
    return fileBytes(name);
}

} // namespace zorb::test
