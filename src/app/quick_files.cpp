#include "app/quick_files.h"

#include "app/main_window.h"
#include "app/quick_file_caption.h"

#include <QListWidget>
#include <QPushButton>

namespace zorb {

namespace {

QString entry(const QListWidget* list, int index) {
    return index < list->count() ? list->item(index)->text() : QString();
}

} // namespace

void setQuickFileCaptions(MainWindow& w) {
    const QListWidget* list = w.state.fileMode == 0 ? w.List2 : w.List3;
    for (int i = 0; i < 3; ++i)
        w.state.workStrings[4 + i] = quickFileCaption(entry(list, i));
    w.Command10->setText(w.state.workStrings[4]);
    w.Command15->setText(w.state.workStrings[5]);
    w.Command16->setText(w.state.workStrings[6]);
}

} // namespace zorb
