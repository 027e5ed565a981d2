#include "bank/register_read.h"

#include "app/file_watch.h"
#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_changes.h"
#include "bank/bank_file.h"
#include "bank/printing.h"
#include "bank/register_export.h"
#include "bank/register_rows.h"
#include "bank/report_lines.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/dialogs.h"
#include "platform/file_signature.h"
#include "platform/grid.h"
#include "platform/safe_replace.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/whole_file.h"
#include "platform/win1252.h"
#include "text/text_commands.h"

#include <QPushButton>

#include <optional>
#include <utility>

namespace zorb {

namespace {

constexpr GridColumn bankColumns[] = {
    {500, 1, "Num"},      {890, 2, "Giorno"},     {800, 2, "Data"},
    {3190, 0, "Causale"}, {1200, 1, "Movimento"}, {1200, 1, "Saldo Scalare"},
};

// What the read needs of the bank file: its bytes, or why there are none.
enum class Opened { Ok, NotChosen, Missing, Unreadable };

Opened openBankBytes(const QString& name, QByteArray& bytes, FileSignature& signature) {
    if (name.isEmpty())
        return Opened::NotChosen;
    switch (readWholeFile(name, bytes, &signature)) {
    case FileReading::Read:
        return Opened::Ok;
    case FileReading::Unreadable:
        return Opened::Unreadable;
    case FileReading::Missing:
        break;
    }
    return Opened::Missing;
}

void reportUnreadable(MainWindow& w) {
    w.state.messageText = unreadableReason(w.state.bankFileName) + QStringLiteral(" !");
    showMessage(w);
}

// A missing register is never made by reading it: an empty one in its place would look like
// the user's data gone. The next save makes it, unless the name looks like a slip.
void reportMissing(MainWindow& w) {
    SharedState& s = w.state;
    w.Grid1->clearBody();
    const QString notToMake = notToMakeText(s.bankFileName);
    if (!notToMake.isEmpty()) {
        showMessage(w, notToMake);
        return;
    }
    s.bankFileToCreate = s.bankFileName;
    showMessage(w, QStringLiteral("Il file ") + s.bankFileName +
                       QStringLiteral(" non esiste: il primo Salva lo crea !"));
}

// Prints the read's lines as the rows fill, letting events run meanwhile.
class PrinterPrintout : public RegisterPrintout {
public:
    explicit PrinterPrintout(MainWindow& w) : w_(w) {}
    void nextRecord() override { w_.clock.letEventsRun(); }
    void line(const QString& text) override { outputReportLine(w_, text); }

private:
    MainWindow& w_;
};

// The bytes of a bank file holding movements, or nothing once the user has been told why not.
std::optional<QByteArray> bankBytesToRead(MainWindow& w) {
    SharedState& s = w.state;
    QByteArray bytes;
    FileSignature signature;
    switch (openBankBytes(s.bankFileName, bytes, signature)) {
    case Opened::Ok:
        noteListedFile(w, s.bankFileName, signature);
        break;
    case Opened::NotChosen:
        s.messageText = QStringLiteral("NON hai scelto il file !");
        showNotice(w);
        return std::nullopt;
    case Opened::Missing:
        reportMissing(w);
        return std::nullopt;
    case Opened::Unreadable:
        reportUnreadable(w);
        return std::nullopt;
    }
    if (bytes.size() < 50) {
        w.Grid1->clearBody();
        w.dialogs.showOk(s.appTitle,
                         QStringLiteral("Il file ") + s.bankFileName +
                             QStringLiteral(" non contiene dati, inseriscili e Salva ! "),
                         DialogIcon::None);
        return std::nullopt;
    }
    if (!isBankFile(bytes)) {
        const QString warning = notBankFileLine(s.bankFileName);
        outputReportLine(w, warning);
        w.dialogs.showOk(s.appTitle, warning, DialogIcon::None);
        return std::nullopt;
    }
    return bytes;
}

void readOnce(MainWindow& w) {
    SharedState& s = w.state;
    Grid& grid = *w.Grid1;
    // A search started while this read lets events run must not change this one. The text
    // lives for one read, whichever way it ends.
    const QString searchText = std::exchange(s.searchText, QString());
    const int searchMode = s.searchMode;

    updateTitle(w);
    s.endGridViews();
    s.recordCount = 0;
    s.bankFileToCreate.clear();
    s.listedSearchText = searchText;
    s.listedSearchMode = searchMode;
    s.listedReadAll = s.readAllOnce;
    s.listedBytes.clear();
    s.listedQuery.reset();
    const std::optional<QByteArray> file = bankBytesToRead(w);
    if (!file)
        return;
    const QByteArray& bytes = *file;
    const qint64 count = recordCount(bytes.size());
    s.recordCount = count;

    const bool printing = s.printerActive == 1 && confirmPrinting(w);
    const QString dateBox = w.Text3->text();
    // What the read shows is settled before events run, as the toggles may change meanwhile.
    RegisterQuery query;
    query.needle = toWindows1252(searchText);
    query.startKey = s.readAllOnce == 1 ? QByteArray() : dateKeyOf(dateBox);
    if (searchMode == 0 && searchText.isEmpty())
        query.summed = RegisterQuery::Summed::Every;
    else if (searchMode == 1 && (!searchText.isEmpty() || !dateBox.isEmpty()))
        query.summed = RegisterQuery::Summed::Listed;
    else
        query.summed = RegisterQuery::Summed::None;
    query.euro = s.euroMode == 1;
    query.separators = w.Command13->text() == QLatin1String("M");
    query.totals = w.Command14->text() == QLatin1String("B");

    s.listedBytes = bytes;
    s.listedQuery = query;

    // The grid keeps its place: the read ends by fitting it to the window, and moving it
    // in between would only show it jump while events run.
    grid.restartBody();
    grid.setColumns(bankColumns);

    outputReportLine(w, ruleLine());
    const QString title = titleLine(s.bankFileName, searchText, dateBox);
    const QDateTime now = w.clock.now();
    grid.setTextMatrix(1, 3, title.trimmed());
    outputReportLine(w, printing ? title + QStringLiteral(" il ") +
                                       formatDate(now, QStringLiteral("dd/mm/yy"))
                                 : title);
    outputReportLine(w, headingLine());
    grid.setTextMatrix(1, 2, QStringLiteral("Ore ") + formatDate(now, QStringLiteral("hh:mm")));
    grid.setTextMatrix(1, 1, formatDate(now, QStringLiteral("dd/mm/yy")));
    outputReportLine(w, ruleLine());

    if (count > 1000 && dateBox.isEmpty()) {
        s.messageText = QStringLiteral("Attendi, ") + QLatin1Char(' ') +
                        QString::number(count - 1) + QStringLiteral(" Records !");
        showStatus(w);
    }
    w.clock.letEventsRun();

    PrinterPrintout printout(w);
    if (listRegister(grid.cells(), bytes, query, printing ? &printout : nullptr))
        s.matchFound = 1;
    hideMessage(w);
    grid.setTopRow(grid.rows() - 19);
    if (printing)
        endReportJob(w);
    w.clock.letEventsRun();
    fitGrid(w);
    if (!dateBox.isEmpty())
        exportRegister(w);
    // The first misplaced record is named before a cut last one: what follows it is shown,
    // but is not what the file meant.
    if (const qint64 bad = firstBadRecord(bytes); bad != 0) {
        s.messageText = QStringLiteral("Il file ") + s.bankFileName + QStringLiteral(" ha ") +
                        badRecordText(bad) +
                        QStringLiteral(", da li' in poi i dati possono essere sbagliati !");
        showMessage(w);
    } else if (bytes.size() % recordLength != 0) {
        s.messageText = QStringLiteral("Il file ") + s.bankFileName +
                        QStringLiteral(" finisce con un record incompleto, non mostrato !");
        showMessage(w);
    }
}

} // namespace

void setUpBankGrid(MainWindow& w) {
    w.state.endGridViews();
    w.Grid1->setColumns(bankColumns);
    w.Grid1->setGeometry(twipsRect(10, 980, 8150, 4820));
}

void readRegister(MainWindow& w) {
    SharedState& s = w.state;
    if (s.readRunning) {
        s.readAgain = true;
        s.readAgainSearchText = s.searchText;
        s.readAgainSearchMode = s.searchMode;
        return;
    }
    s.readRunning = true;
    readOnce(w);
    while (s.readAgain) {
        s.readAgain = false;
        s.searchText = s.readAgainSearchText;
        s.searchMode = s.readAgainSearchMode;
        readOnce(w);
    }
    s.readRunning = false;
    emit w.registerRead();
}

void readCommand(MainWindow& w) {
    SharedState& s = w.state;
    if (s.fileMode == 0) {
        s.searchMode = 0;
        readRegister(w);
        focusGrid(w);
        if (s.readAllOnce == 0 && w.Text3->text().size() == 8) {
            s.messageText = QStringLiteral("Per leggere tutto prima x su data !");
            showNotice(w);
        }
        s.readAllOnce = 0;
    } else {
        listWholeNotebook(w);
    }
    s.lastListCommand = 1;
}

void openBankFile(MainWindow& w) {
    SharedState& s = w.state;
    s.searchMode = 0;
    switch (fileReading(s.bankFileName)) {
    case FileReading::Read:
        if (regularFileSize(s.bankFileName) > 0) {
            readRegister(w);
            return;
        }
        break;
    case FileReading::Unreadable:
        reportUnreadable(w);
        return;
    case FileReading::Missing:
        if (const QString notToMake = notToMakeText(s.bankFileName); !notToMake.isEmpty()) {
            showMessage(w, notToMake);
            return;
        }
        break;
    }
    // Only a missing or empty file is offered for creation: one that exists with data is
    // never replaced by an empty register.
    if (!w.dialogs.askYesNo(s.appTitle,
                            QStringLiteral("Vuoi Creare il NUOVO file CC BANCA  ") +
                                s.bankFileName + QStringLiteral("  ?"),
                            DialogIcon::None))
        return;
    const WriteOutcome created = createFile(w.clock, s.bankFileName, newBankHeader());
    if (!created.failure.isEmpty()) {
        showFailure(w, created.failure);
        return;
    }
    w.Grid1->clearBody();
    readRegister(w);
}

} // namespace zorb
