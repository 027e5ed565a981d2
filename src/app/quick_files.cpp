/*
 * Ties three buttons to the first three entries of the current mode's list. Captions and opened
 * names come from that same list, so the captions must be set again whenever the list or the mode
 * changes.
 */
#include "app/quick_files.h"

#include "app/main_window.h"
#include "app/quick_file_caption.h"
#include "bank/register_read.h"
#include "config/file_chooser.h"
#include "platform/text_box.h"
#include "text/notebook_texts.h"
#include "text/text_file.h"

#include <QListWidget>
#include <QPushButton>

namespace zorb {

namespace {

// An index past the end gives an empty name: with two entries the third button has an empty
// caption and chooses no new file.
QString entry(const QListWidget* list, int index) {
    return index < list->count() ? list->item(index)->text() : QString();
}

} // namespace

void setQuickFileCaptions(MainWindow& w) {
    const QListWidget* list = listOfMode(w);
    for (int i = 0; i < 3; ++i)
        w.state.workStrings[4 + i] = quickFileCaption(entry(list, i));
    w.Command10->setText(w.state.workStrings[4]);
    w.Command15->setText(w.state.workStrings[5]);
    w.Command16->setText(w.state.workStrings[6]);
}

void openQuickFile(MainWindow& w) {
    SharedState& s = w.state;
    const QString name = entry(listOfMode(w), s.quickFileSlot);
    if (s.fileMode == 0) {
        s.searchMode = 0;
        if (!name.isEmpty()) {
            s.bankFileName = name;
            openBankFile(w);
        }
    } else {
        if (!name.isEmpty()) {
            s.textFileName = name;
            openTextFile(w);
        }
        // Stands outside the name check, so a call log already chosen is read again even when the
        // slot is empty.
        if (isCallLog(s.textFileName))
            readCommand(w);
    }
    w.Text4->setFocus();
}

void connectQuickFiles(MainWindow& w) {
    QPushButton* const buttons[] = {w.Command10, w.Command15, w.Command16};
    for (int slot = 0; slot < 3; ++slot)
        QObject::connect(buttons[slot], &QPushButton::clicked, &w, [&w, slot] {
            w.state.quickFileSlot = slot;
            openQuickFile(w);
        });
}

} // namespace zorb
