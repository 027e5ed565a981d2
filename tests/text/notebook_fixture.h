#pragma once

#include "support/started_window.h"

#include <QList>

namespace zorb::test {

// A started window switched to text mode, and a notebook to list.
class NotebookTest : public StartedWindowTest {
protected:
    void SetUp() override;

    void clickModeLabel();
    // Writes the notebook (as "note.txt" unless named) and makes it the current one.
    void useNotebook(const QByteArray& bytes, const QString& name = QStringLiteral("note.txt"));
    // Types into the text box, or presses a key there, as the user does.
    void type(const QString& text);
    void press(Qt::Key key);
    void search(const QString& text); // "Cerca" with the text in the box

    // The rows below the title that hold a line: the number as shown, then the line.
    QList<QStringList> listed() const;
    QString title() const { return cell(1, 1); }
    QByteArray notebook(const QString& name = QStringLiteral("note.txt")) const;
};

} // namespace zorb::test
