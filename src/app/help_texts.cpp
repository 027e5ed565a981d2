#include "app/help_texts.h"

namespace zorb {

QStringList initialHelpTexts() {
    QStringList texts = {
        QString(),
        /* 1 */
        QStringLiteral(
            "Legge tutti i record e calcola il saldo scalare di ogni movimento. La ricerca inizia "
            "dalla data mostrata nella casella superiore od in tutte le date (x). Se esiste una "
            "data nella casella data, crea il fle zorbx.xls (Ultimi movimenti) che puo' essere "
            "elaborato con Excel, rinominato, trasferito su smartphone etc"),
        /* 2 */ QStringLiteral("Cancella tutti i dati in tutte le caselle della griglia"),
        /* 3 */
        QStringLiteral("Cancella il contenuto della casella sottostante. La stessa azione si "
                       "ottiene con il tasto Esc"),
        /* 4 */
        QStringLiteral(
            "Apre un file sia su banca che su testi, i nomi dei primi tre file dell'elenco vengono "
            "automaticamente mostrati nei tre bottoni a destra di D (Usare nomi brevi) e possono "
            "essere aperti con un click. Il primo file a destra di D viene aperto automaticamente "
            "al lancio del programma o passando da banca a testi o viceversa"),
        /* 5 */
        QStringLiteral("Bottone Help. Se l'help e' attivato il bottone mostra la scitta help "
                       "in maiuscolo, altrimenti in minuscolo. Per osservazioni, critiche, "
                       "richieste di modifiche") +
            QStringLiteral(" E-mail: ") + QStringLiteral(ZORB_CONTACT_ADDRESS),
        /* 6 */
        QStringLiteral(
            "Passa da banca a testi ed apre automaticamente il primo file dell'elenco (Primo "
            "bottone a destra di D) per gli altri usare i relativi bottoni od il bottone File"),
        /* 7 */
        QStringLiteral("Cerca tutti i movimenti bancari che contengono i caratteri (almeno 2) "
                       "mostrati nella casella causale. Inizia la ricerca dalla data indicata "
                       "nella casella data od in tutto il file se vuota (pulsante x)"),
        /* 8 */
        QStringLiteral(
            "Questi 3 bottoni mostrano i nomi dei primi tre file della lista banca o testi. Il "
            "primo file viene aperto automaticamente passando da banca a testi o viceversa. Per "
            "gli altri basta un click sul relativo bottone o sul bottone File"),
        /* 9 */
        QStringLiteral("Elimina il testo della casella sottostante ed inserisce in sequenza "
                       "nulla=segno piu'(Entrate), -=segno meno(Uscite), 0=commenti e scadenze"),
        /* 10 */
        QStringLiteral("Su lire mostra l'equivalente in Euro e viceversa. Inserire i Valori SOLO "
                       "nella casella sottostante"),
        /* 11 */
        QStringLiteral(
            "Per inserire i valori in lire su Lire (NON usare il punto) od in Euro su Euro (Usare "
            "il punto al posto della virgola). Usare k per le migliaia es 12k diventa 12000 ed m "
            "per i milioni. I valori che appaiono nelle colonne Movimento o saldo scalare vengono "
            "inseriti con un semplice click ed i punti vengono filtrati su lire. Si puo' usare "
            "ctrl-v per copiare da altri testi (Es internet banking)"),
        /* 12 */ QStringLiteral("Passa da Lire ad Euro e viceversa"),
        /* 13 */ QStringLiteral("Abilita (B) e disabilita (b) il calcolo finale entrate/uscite"),
        /* 14 */ QStringLiteral("Abilita (M) e disabilita (m) l'indicazione del mese"),
        /* 15 */ QStringLiteral("Comando disattivato su testi"),
        /* 16 */
        QStringLiteral("Cerca tutti i numeri telefonici, i vocaboli o le frasi che contengono i "
                       "caratteri (almeno 2) inseriti nella casella testo"),
        /* 17 */
        QStringLiteral("Attiva (Rosso) e disattiva (Verde) la stampante. La stampa inizia con "
                       "'Cerca' o 'Leggi'"),
        /* 18 */
        QStringLiteral(
            "Indica il numero del record selezionato. Usa 'Canc' per cancellarlo. Attenzione "
            "quando si inseriscono nuovi record la casella deve essere vuota (Usa X). Per "
            "correggere un record basta lasciare il numero, scrivere il nuovo testo e salvare"),
        /* 19 */
        QStringLiteral(
            "Se la casella data e' vuota inserisce la data odierna altrimenti la varia in + od in "
            "- di un giorno se il pulsante a sinistra indica 'g' o di un mese se indica 'm'"),
        /* 20 */
        QStringLiteral(
            "Click per passare da 'g' ad 'm'. Se indica 'g' i pulsanti + e - incrementano e "
            "decrementano la data di un giorno, se indica 'm' di un mese"),
        /* 21 */
        QStringLiteral("La data va inserita nel formato gg/mm/aa. Basta un click su una qualsiasi "
                       "data nella griglia per inserirla, oppure ctrl-c ctrl-v da un qualsiasi "
                       "altro testo (Es. Internet banking)"),
        /* 22 */
        QStringLiteral(
            "Salva, in ordine di data, il record (data, causale ed importo) nel file. Per "
            "modificare un record click su data, causale ed importo, modificare e salvare. Poi "
            "cancellare il vecchio record con click su numero record e 'canc'"),
        /* 23 */
        QStringLiteral("Cancella il record. Prima click sul numero del record, colonna 'Num'"),
        /* 24 */
        QStringLiteral("Salva il record nel file. Per modificare un record click su colonna 'Num' "
                       "o sul record, modificare e salvare. Poi cancellare il vecchio record con "
                       "click su colonna Num e bottone 'canc'"),
        /* 25 */
        QStringLiteral("Griglia. Basta un click su data, causale o movimento o saldo scalare per "
                       "inserire i dati nelle rispettive caselle superiori, (Day, Causale, "
                       "Importo) Per poi modificare, salvare, duplicare etc"),
        /* 26 */
        QStringLiteral(
            "Basta un click su num o testo per inserirli nelle rispettive caselle superiori "
            "(Record e Testo) per poi modificare, salvare, duplicare etc. Se il file contiene "
            "numeri telefonici e' possibile chiamare con il computer (2Click su numero nella "
            "casella testo). Se il file e' zorb.log basta un click su griglia per attivare la "
            "chiamata. Il programma filtra i caratteri non numerici"),
        /* 27 */
        QStringLiteral(
            "Causale. Basta un click sulla griglia per inserire una causale da duplicare. La "
            "casella accetta un massimo di 28 caratteri. Usare abbreviazioni tipo bmt per "
            "bancomat, csi per cartasi etc per facilitare la ricerca. Si puo' copiare anche con "
            "ctrl-v da altri testi (Es Internet banking)"),
        /* 28 */
        QStringLiteral("Casella testo. Si puo' inserire un indirizzo, numero di telefono, oppure "
                       "vocaboli, frasi da tradurre (a seconda del file specifico), ma tutto in "
                       "una sola riga, vedi esempi. Si salva con 'salva'. Click sui numeri "
                       "telefonici per chiamare con il computer"),
        /* 29 */
        QStringLiteral("Per inserire nuovi file default, cancellarli, assegnarli ai bottoni, etc "),
        /* 30 */
        QStringLiteral(
            "Mostra il nome del file selezionato con il mouse. Click per memorizzare e poi "
            "trasferire nella finestra config con ctrl-v. Non dimenticare di aggiungere come primo "
            "carattere * se si tratta di file banca o > se si tratta di file di testo"),
        /* 31 */ QStringLiteral("Legge tutti i record del file !"),
        /* 32 */
        QStringLiteral("Passa da scelta file default (Quelli su config) a scelta su tutti i drive"),
        /* 33 */
        QStringLiteral(
            "Attenzione ! cancella il file selezionato sia dalla lista che dall'hard disk"),
        /* 34 */ QStringLiteral("Chiude la finestra di selezione dei file"),
        /* 35 */
        QStringLiteral("Visualizza i nomi dei file memorizzati su Config per una scelta rapida. "
                       "Questa finestra puo' contenere un numero quasi illimitato di nomi"),
        /* 36 */ QStringLiteral("Va ad inizio (Up) od a fine (Down) file"),
        /* 37 */
        QStringLiteral("Finestra chiamate telefoniche, click ON o invio per chiamare il numero che "
                       "appare nella finestra principale. Si puo' alzare subito la cornetta del "
                       "telefono e click su off alla risposta"),
        /* 38 */
        QStringLiteral("Queste finestre contengono i prefissi (Vedi cfg) che si possono aggiungere "
                       "al numero con un click"),
        /* 39 */ QStringLiteral("Chiude la finestra chiamate. Click su testo per riaprirla"),
        /* 40 */
        QStringLiteral("Chiama il numero che appare nella finestra pricipale. Nuovo click se il "
                       "numero e' occupato"),
        /* 41 */
        QStringLiteral(
            "Visualizza il numero da chiamare. Si possono aggiungere con un click i prefissi che "
            "appaiono in basso. Cls cancella il numero, click testo per reinserire"),
        /* 42 */
        QStringLiteral(
            "Click SOLO alla risposta; Disattiva il modem per consentire la conversazione con il "
            "normale telefono collegato in parallelo. Attiva il pulsante SALVA"),
        /* 43 */ QStringLiteral("Cancella il numero da chiamare, click testo per reinserire"),
        /* 44 */
        QStringLiteral("Utilizzare SOLO a fine conversazione per salvare nome, numero, data e "
                       "durata su zorb.log"),
        /* 45 */ QStringLiteral("Chiude il comando Salva"),
        /* 46 */
        QStringLiteral(
            "Il nome del file in uso ed il numero dei record appaiono nella barra del titolo"),
        /* 47 */
        QStringLiteral("Con un click inserisce da data di 365 gg prima per velocizzare "
                       "visualizzazione file lunghi"),
        /* 48 */
        QStringLiteral(
            "Importa l'estratto conto della banca (CSV, XLSX, CAMT.053/052, OFX/QFX o MT940), "
            "anche trascinando il file sulla finestra o con doppio click nella scelta file. "
            "La griglia mostra ogni riga con il "
            "suo stato: nuovo, gia' presente, forse presente, non contabilizzato, errore. Click "
            "sullo stato di una riga nuova o forse presente per includerla od escluderla, Salva "
            "per importare, ogni altro comando annulla senza scrivere nulla"),
        /* 49 */
        QStringLiteral("Annulla l'ultima modifica del file (Ctrl+Z): il file torna com'era prima, "
                       "anche dopo aver chiuso il programma. Ripetendo si torna indietro di una "
                       "modifica alla volta"),
        /* 50 */
        QStringLiteral("Ripete la modifica annullata (Ctrl+Shift+Z o Ctrl+Y)"),
        /* 51 */
        QStringLiteral("Mostra le versioni del file, la piu' recente in alto, con data, ora, "
                       "modifica e numero dei record. Click su una e Ripristina"),
        /* 52 */
        QStringLiteral("Il file torna alla versione scelta in Versioni; anche questo si puo' "
                       "annullare"),
        /* 53 */
        QStringLiteral("Ingrandisce tutta la finestra (Ctrl++): 100, 125, 150, 175, 200, 250 o "
                       "300 per cento. La grandezza scelta resta per le prossime volte"),
        /* 54 */
        QStringLiteral("Rimpicciolisce tutta la finestra (Ctrl+-), fino alla dimensione normale"),
        /* 55 */
        QStringLiteral("Riporta la finestra alla dimensione normale, 100 per cento (Ctrl+0)"),
        /* 56 */
        QStringLiteral("Grafico del saldo (Ctrl+G) di quanto mostrato dall'ultima lettura: tutto "
                       "il file, da una data o una ricerca. Saldo a fine giornata, entrate e "
                       "uscite del mese, dove vanno i soldi. Rotella o trascinamento per "
                       "ingrandire, Vista intera per tornare, Salva immagine in PNG o PDF, Esc "
                       "chiude. Segue ogni nuova lettura"),
        /* 57 */
        QStringLiteral("Riepilogo (Ctrl+R) dell'ultima lettura: entrate, uscite, netto e saldo a "
                       "fine mese per ogni mese, poi per ogni anno e per tutto il periodo. Si "
                       "stampa con Stampa attiva e va su zorbx.xls se la lettura era da una data"),
        /* 58 */
        QStringLiteral("Dove vanno i soldi: le uscite dell'ultima lettura raggruppate per le prime "
                       "due parole della causale, dalla maggiore, con numero, somma e quota. "
                       "Click su una riga per cercarne i movimenti: la ricerca trova le parole "
                       "in qualunque punto della causale"),
        /* 59 */ QString(),
        /* 60 */
        QStringLiteral("Esporta i movimenti dell'ultima lettura (tutti, da una data o una "
                       "ricerca) in un journal per hledger e ledger (.journal, importi in lire) "
                       "o in un CSV (.csv, importi e saldo in euro e in lire) (Ctrl+E)"),
    };
    while (texts.size() < 71)
        texts.append(QString());
    return texts;
}

// The height is in twips, and showHelp converts it to pixels before resizing the box. It is an
// estimate from the number of characters alone: neither the font, the width of the box nor the
// places where words wrap are looked at. A change of the box's width or font therefore calls for a
// new look at the 43 characters counted for a row and the 240 twips given to it. The result is
// never below 240, even for an empty text.
int helpLineHeight(const QString& text) {
    // The integer division counts full rows and the 1 adds the row begun after them. Text 45 has
    // 23 characters: 23 / 43 is 0, so one row, 240. Text 2 has 55: 55 / 43 is 1, so two rows, 480.
    // At the border, 42 characters give 240 and 43 already give 480, so a text that exactly fills
    // its row gets a spare one. The division must stay in integers: with fractions the height
    // would no longer be a whole number of rows.
    return (1 + int(text.size()) / 43) * 240;
}

} // namespace zorb
