#include "app/accessible_names.h"

#include "app/main_window.h"
#include "platform/click_label.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"

#include <QListWidget>
#include <QPushButton>

namespace zorb {

const QList<AccessibleName>& accessibleNames() {
    // Built on the first call and shared by later ones. Rows are matched by object name, so their
    // order has no effect, but a control renamed in the window must be renamed here too. A row
    // with two nulls, such as Label10, leaves its control without a name of its own.
    static const QList<AccessibleName> names = {
        // Entry strip.
        {"Picture3", "Inserimento movimento", "Inserimento testo"},
        {"Label8", "Un anno indietro", nullptr},
        {"Command25", "Passo di un giorno o di un mese", nullptr},
        {"Command29", "Giorno successivo", nullptr},
        {"Command30", "Giorno precedente", nullptr},
        {"Command11", "Svuota la data", "Svuota il numero del record"},
        {"Label10", nullptr, nullptr},
        {"Command12", "Svuota la causale", "Svuota il testo"},
        {"Command22", "Salva il movimento", "Salva il testo"},
        {"Command23", "Cancella il movimento", "Cancella la riga"},
        {"Label7", "Valuta dell'importo convertito", nullptr},
        {"Command8", "Segno dell'importo", nullptr},
        {"Label4", "Importo convertito", nullptr},
        {"Label12", "Giorno della settimana", "Titolo del record"},
        {"Text3", "Data", "Numero del record"},
        {"Text4", "Causale", "Testo"},
        {"Label11", "Valuta dell'importo", nullptr},
        {"Text5", "Importo", nullptr},
        // Command row.
        {"Label2", "Stampante", nullptr},
        {"Command2", "Scegli il file", nullptr},
        {"Command1", "Leggi", nullptr},
        {"Command3", "Cerca", nullptr},
        {"Command4", "Svuota la griglia", nullptr},
        {"Command5", "Prima riga", nullptr},
        {"Command13", "Righe dei mesi", nullptr},
        {"Label3", "Modo banca", nullptr},
        {"Command14", "Totali entrate e uscite", nullptr},
        {"Command9", "Ultima riga", nullptr},
        {"Command10", "File rapido 1", nullptr},
        {"Command15", "File rapido 2", nullptr},
        {"Command16", "File rapido 3", nullptr},
        {"Command7", "Vai alla griglia", nullptr},
        {"Command6", "Aiuto", nullptr},
        {"Label1", "Importi in euro", nullptr},
        // Work area.
        {"Grid1", "Registro", "Righe del file"},
        {"Text6", "Messaggio", nullptr},
        {"Text2", "Riga di aiuto", nullptr},
        // File chooser.
        {"Picture5", "Scelta del file", nullptr},
        {"Command34", "Scelta su tutti i dischi", nullptr},
        {"Command36", "Elimina il file", nullptr},
        {"Command35", "Modifica la configurazione", nullptr},
        {"Command37", "Chiudi la scelta del file", nullptr},
        {"Label5", "File scelto", nullptr},
        {"List2", "File banca memorizzati", nullptr},
        {"List3", "File di testo memorizzati", nullptr},
        {"Dir1", "Cartelle", nullptr},
        {"File1", "File", nullptr},
        {"Drive1", "Dischi", nullptr},
        {"Text7", "Testo della configurazione", nullptr},
        // Call window.
        {"Picture1", "Chiamata", nullptr},
        {"Label14", nullptr, nullptr},
        {"Text8", "Numero da chiamare", nullptr},
        {"Label6", "Prefisso 1", nullptr},
        {"Label9", "Prefisso 2", nullptr},
        {"Label13", "Prefisso 3", nullptr},
        {"Label15", "Prefisso 4", nullptr},
        {"Command21", "Chiudi la finestra chiamate", nullptr},
        {"Command18", "Chiama", nullptr},
        {"Command19", "Sgancia il modem", nullptr},
        {"Command20", "Cancella il numero", nullptr},
        {"Command24", "Salva la chiamata", nullptr},
        {"Command31", "Annulla il salvataggio", nullptr},
    };
    return names;
}

void nameControls(MainWindow& w) {
    const bool textMode = w.state.fileMode != 0;
    for (const AccessibleName& n : accessibleNames()) {
        auto* control = w.findChild<QWidget*>(QLatin1String(n.control));
        if (!control)
            continue; // a table entry without its control: the names test says which
        // A null textName falls back to bankName: in text mode Text3 becomes "Numero del record",
        // while Command2 stays "Scegli il file".
        const char* name = textMode && n.textName ? n.textName : n.bankName;
        // The empty name is set too, not skipped, so that a name given earlier cannot stay behind.
        control->setAccessibleName(name ? QString::fromUtf8(name) : QString());
    }
}

QList<QWidget*> readingOrder(MainWindow& w) {
    return {w.Label8,    w.Command25, w.Command29, w.Command30, w.Command11, w.Command12,
            w.Command22, w.Command23, w.Command8,  w.Text3,     w.Text4,     w.Text5,
            w.Label2,    w.Command2,  w.Command1,  w.Command3,  w.Command4,  w.Command5,
            w.Command13, w.Label3,    w.Command14, w.Command9,  w.Command10, w.Command15,
            w.Command16, w.Command7,  w.Command6,  w.Label1,    w.Grid1,     w.Command34,
            w.Command36, w.Command35, w.Command37, w.Dir1,      w.File1,     w.Drive1,
            w.List2,     w.List3,     w.Text7,     w.Text8,     w.Label6,    w.Label9,
            w.Label13,   w.Label15,   w.Command21, w.Command18, w.Command19, w.Command20,
            w.Command24, w.Command31, w.Text2};
}

void setUpAccessibility(MainWindow& w) {
    SharedState& s = w.state;
    w.Label1->makeSwitch([&s] { return s.euroMode != 0; });
    w.Label2->makeSwitch([&s] { return s.printerActive != 0; });
    w.Label3->makeSwitch([&s] { return s.fileMode == 0; });
    for (ClickLabel* command : {w.Label8, w.Label6, w.Label9, w.Label13, w.Label15})
        command->makeCommand();
    nameControls(w);
    const QList<QWidget*> order = readingOrder(w);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace zorb
