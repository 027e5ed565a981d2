#include "bank/register_read.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/bank_file.h"
#include "bank/italian_names.h"
#include "bank/register_export.h"
#include "bank/report_lines.h"
#include "bank/printing.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/safe_replace.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/whole_file.h"
#include "platform/win1252.h"
#include "text/text_commands.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <climits>
#include <optional>
#include <utility>

namespace zorb {

namespace {

struct Column {
    int widthTwips;
    int alignment;
    const char* heading;
};

constexpr Column bankColumns[] = {
    {500, 1, "Num"},      {890, 2, "Giorno"},     {800, 2, "Data"},
    {3190, 0, "Causale"}, {1200, 1, "Movimento"}, {1200, 1, "Saldo Scalare"},
};

// The columns, widths, alignments and headings of bank mode, and 20 rows.
void applyBankLayout(Grid& grid) {
    grid.setCols(6);
    grid.setRows(20);
    for (int c = 0; c < 6; ++c) {
        const Column& column = bankColumns[c];
        grid.setColWidth(c, column.widthTwips);
        grid.setColAlignment(c, column.alignment);
        grid.setFixedAlignment(c, column.alignment);
        grid.setTextMatrix(0, c, QLatin1String(column.heading));
    }
}

// What the read needs of the bank file: its bytes, or why there are none.
enum class Opened { Ok, NotChosen, Unreadable };

Opened openBankBytes(const QString& name, QByteArray& bytes) {
    if (name.isEmpty())
        return Opened::NotChosen;
    switch (readWholeFile(name, bytes)) {
    case FileReading::Read:
        return Opened::Ok;
    case FileReading::Unreadable:
        return Opened::Unreadable;
    case FileReading::Missing:
        break;
    }
    // A missing file opens as a new empty one, which the read then reports as empty.
    QFile file(name);
    return file.open(QIODevice::WriteOnly) ? Opened::Ok : Opened::NotChosen;
}

void reportUnreadable(MainWindow& w) {
    w.state.messageText = QStringLiteral("Il file ") + w.state.bankFileName +
                          QStringLiteral(" non si puo' leggere !");
    showMessage(w);
}

// Fills the grid row by row, keeping five empty rows after the last one written.
class RowWriter {
public:
    explicit RowWriter(Grid& grid) : grid_(grid) {}

    int nextRow() {
        if (row_ > 13)
            grid_.addItem(QStringLiteral("\t"));
        return ++row_;
    }
    // The totals block uses the rows kept for it.
    int nextKeptRow() { return ++row_; }

private:
    Grid& grid_;
    int row_ = 1;
};

struct Sums {
    double income = 0;
    double outgoing = 0;

    void add(double amount) {
        if (amount > 0)
            income += amount;
        else if (amount < 0)
            outgoing += amount;
    }
    double balance() const { return income + outgoing; }
};

void fillTotals(Grid& grid, RowWriter& rows, const TotalsTexts& totals) {
    const QString dashes(80, QLatin1Char('-'));
    const QString equals(80, QLatin1Char('='));
    int r = rows.nextKeptRow();
    for (int c = 0; c < 6; ++c)
        grid.setTextMatrix(r, c, dashes);
    const std::pair<const char*, QString> figures[] = {
        {"TOTALE ENTRATE", totals.income},
        {"TOTALE USCITE", totals.outgoing},
        {"SALDO", totals.balance},
    };
    for (const auto& [label, figure] : figures) {
        r = rows.nextKeptRow();
        grid.setTextMatrix(r, 3, QLatin1String(label));
        grid.setTextMatrix(r, 4, figure);
    }
    r = rows.nextKeptRow();
    for (int c = 0; c < 6; ++c)
        grid.setTextMatrix(r, c, equals);
}

// The bytes of a bank file holding movements, or nothing once the user has been told why not.
std::optional<QByteArray> bankBytesToRead(MainWindow& w) {
    SharedState& s = w.state;
    QByteArray bytes;
    switch (openBankBytes(s.bankFileName, bytes)) {
    case Opened::Ok:
        break;
    case Opened::NotChosen:
        s.messageText = QStringLiteral("NON hai scelto il file !");
        showNotice(w);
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
    s.recordCount = 0;
    const std::optional<QByteArray> file = bankBytesToRead(w);
    if (!file)
        return;
    const QByteArray& bytes = *file;
    const qint64 count = recordCount(bytes.size());
    s.recordCount = count;

    const bool printing = s.printerActive == 1 && confirmPrinting(w);
    const bool euro = s.euroMode == 1;
    const bool separators = w.Command13->text() == QLatin1String("M");
    const bool totalsOn = w.Command14->text() == QLatin1String("B");
    const QString dateBox = w.Text3->text();

    // The grid keeps its place: the read ends by fitting it to the window, and moving it
    // in between would only show it jump while events run.
    applyBankLayout(grid);
    grid.clearBody();
    grid.reserveRows(int(qMin<qint64>(count, INT_MAX - 26)) + 26);
    Sums sums;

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
    const QByteArray startKey = s.readAllOnce == 1 ? QByteArray() : dateKeyOf(dateBox);
    outputReportLine(w, ruleLine());

    if (count > 1000 && dateBox.isEmpty()) {
        s.messageText = QStringLiteral("Attendi, ") + QLatin1Char(' ') +
                        QString::number(count - 1) + QStringLiteral(" Records !");
        showStatus(w);
    }
    w.clock.letEventsRun();

    RowWriter rows(grid);
    const AmountTexts shown(euro);
    QByteArray separatorMonth;
    const QByteArray needle = toWindows1252(searchText);
    const bool plainRead = searchMode == 0 && searchText.isEmpty();
    const bool sumShown = searchMode == 1 && (!searchText.isEmpty() || !dateBox.isEmpty());
    for (qint64 n = 2; n <= count; ++n) {
        if (printing)
            w.clock.letEventsRun();
        const QByteArrayView record = recordAt(bytes, n);
        const QByteArrayView key = record.first(dateKeyLength);
        const QByteArrayView field = record.sliced(dateKeyLength);
        const double amount = amountOf(record);
        if (plainRead)
            sums.add(amount);
        if (!field.contains(needle) || keyBefore(key, startKey))
            continue;
        s.matchFound = 1;
        if (sumShown)
            sums.add(amount);

        const QString displayDate = displayDateOf(key);
        QString separator;
        const QByteArrayView month = key.sliced(2, 2);
        if (separators && month != separatorMonth) {
            const int year = fullYearOf(key);
            separator = separatorText(italianMonthName(QDate(year, month.toInt(), 1)), year);
            grid.setTextMatrix(rows.nextRow(), 3, separator);
            separatorMonth = month.toByteArray();
        }
        const int r = rows.nextRow();
        const QString causale = fromWindows1252(field.first(causaleLength));
        const QString amountShown = shown(amount);
        const QString balanceShown = shown(sums.balance());
        grid.setTextMatrix(r, 0, QString::number(n - 1));
        grid.setTextMatrix(r, 1, italianWeekdayName(fullDateOf(key)));
        grid.setTextMatrix(r, 2, displayDate);
        grid.setTextMatrix(r, 3, causale);
        grid.setTextMatrix(r, 4, amountShown);
        grid.setTextMatrix(r, 5, balanceShown);
        if (printing) {
            QString line =
                movementLine(linePrefix(n - 1, displayDate), causale, amountShown, balanceShown);
            if (!separator.isEmpty())
                line = QString(20, QLatin1Char(' ')) + separator + s.crLf + line;
            outputReportLine(w, line);
        }
    }

    outputReportLine(w, ruleLine());
    if (totalsOn) {
        const TotalsTexts totals = totalsTexts(sums.income, sums.outgoing, euro);
        outputReportLine(w, totalsLine(totals));
        fillTotals(grid, rows, totals);
        outputReportLine(w, ruleLine());
    }
    hideMessage(w);
    grid.setTopRow(grid.rows() - 19);
    if (printing)
        endReportJob(w);
    w.clock.letEventsRun();
    fitGrid(w);
    if (!dateBox.isEmpty())
        exportRegister(w);
    if (bytes.size() % recordLength != 0) {
        s.messageText = QStringLiteral("Il file ") + s.bankFileName +
                        QStringLiteral(" finisce con un record incompleto, non mostrato !");
        showMessage(w);
    }
}

} // namespace

void setUpBankGrid(MainWindow& w) {
    applyBankLayout(*w.Grid1);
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
    const QFileInfo info(s.bankFileName);
    if (info.exists() && info.size() > 0) {
        readRegister(w); // it reports a file it cannot read
        return;
    }
    // Only a missing or empty file is offered for creation: one that exists with data is
    // never replaced by an empty register.
    if (info.isDir()) {
        reportUnreadable(w);
        return;
    }
    if (!w.dialogs.askYesNo(s.appTitle,
                            QStringLiteral("Vuoi Creare il NUOVO file CC BANCA  ") +
                                s.bankFileName + QStringLiteral("  ?"),
                            DialogIcon::None))
        return;
    const ReplaceResult created = replaceFile(s.bankFileName, newBankHeader());
    if (!created.ok()) {
        showFailure(w, replaceFailureText(s.bankFileName, created));
        return;
    }
    w.Grid1->clearBody();
    readRegister(w);
}

} // namespace zorb
