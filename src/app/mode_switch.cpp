#include "app/mode_switch.h"

#include "app/accessible_names.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "app/quick_files.h"
#include "bank/entry/date_box.h"
#include "bank/register_read.h"
#include "config/file_chooser.h"
#include "platform/click_label.h"
#include "platform/drag_panel.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "text/notebook_texts.h"
#include "text/text_layout.h"

#include <QPushButton>

namespace zorb {

namespace {

// The controls of the date and the amount, which only the register has.
QList<QWidget*> bankOnlyControls(MainWindow& w) {
    return {w.Label8,    w.Label4, w.Command8, w.Command29, w.Command30,
            w.Command25, w.Text5,  w.Label11,  w.Label7};
}

void setWidth(QWidget* control, int twips) {
    control->resize(twipsToPixels(twips), control->height());
}

void toTextMode(MainWindow& w) {
    SharedState& s = w.state;
    s.fileMode = 1;
    applyTextLayout(w);
    w.Label3->setText(QStringLiteral("Testi"));
    w.Label10->setText(QStringLiteral("Testo da Inserire o cercare:"));
    w.Label12->setText(QStringLiteral("Record n."));
    for (QWidget* control : bankOnlyControls(w))
        control->hide();
    w.Text3->clear(); // the record box now
    setWidth(w.Text4, 6000);
    setQuickFileCaptions(w);
    // The call log is listed at once; any other notebook waits for "Leggi" or a search.
    if (isCallLog(s.textFileName))
        readCommand(w);
    w.Text4->setFocus();
}

void toBankMode(MainWindow& w) {
    SharedState& s = w.state;
    setWidth(w.Text4, 3855);
    setUpBankGrid(w);
    w.Picture1->hide();
    hideMessage(w);
    w.Label3->setText(QStringLiteral("Banca"));
    for (QWidget* control : bankOnlyControls(w))
        control->show();
    w.Label10->setText(QStringLiteral("Causale max 28 caratteri:"));
    w.Text4->clear();
    s.fileMode = 0;
    clearDateBox(w);
    setQuickFileCaptions(w);
}

} // namespace

void switchMode(MainWindow& w) {
    w.state.searchText.clear();
    w.Text4->clear();
    w.Grid1->clearBody();
    if (w.Label3->text() == QLatin1String("Banca"))
        toTextMode(w);
    else
        toBankMode(w);
    updateTitle(w);
    // A hidden chooser shows the same list when it opens, so the lists can follow at once.
    showListOfMode(w);
    // The layouts put the grid at its design size; it fills the window again at once.
    fitGrid(w);
    nameControls(w);
    describeControls(w);
}

} // namespace zorb
