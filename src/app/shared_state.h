#pragma once

#include "bank/register_rows.h"
#include "import/statement_import.h"
#include "platform/file_signature.h"
#include "platform/text_encoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorb {

// The variables every handler shares. Numbers start at 0 and texts empty; start-up gives
// the others their start values.
struct SharedState {
    QString appTitle;
    QString messageText;
    QString bankFileName;
    QString textFileName;
    int fileMode = 0; // 0 bank, 1 text
    int helpIndex = 0;
    int helpOn = 0;
    QStringList helpTexts = QStringList(71);
    int lastKeyCode = 0;
    int noticeColour = 0; // colours as red + 256 * green + 65536 * blue
    int errorColour = 0;
    QString crLf;
    QString sixteenAt;
    QDateTime shownDate;
    int dayStep = 0;
    double lirePerEuro = 0;
    int euroMode = 0;
    int startInEuro = 0;
    int startInTextMode = 0;
    int quickFileSlot = 0;
    QStringList workStrings = QStringList(51);
    int dragging = 0;
    double dragStartX = 0;
    double dragStartY = 0;

    // The telephone.
    int callDialled = 0; // 1 after the first dial that went out
    QDateTime callStart; // when the last call was dialled
    QString callLogLine; // its log line, begun at the dial and ended when logged
    // The last dial went to the desktop's telephone handler and "off" has not released it.
    bool callOnDesktop = false;
    // A second "salva" during the first one's notice (a double click) must not log again.
    bool loggingCall = false;

    // Register reading.
    QString searchText;
    int searchMode = 0;
    int matchFound = 0;
    int lastListCommand = 0;
    int readAllOnce = 0;
    int printerActive = 0;
    int selectedRecordNumber = 0; // the movement picked from the "Num" column for deletion
    // The date and causale the grid showed beside the picked number.
    QString selectedDate;
    QString selectedCausale;
    qint64 recordCount = 0; // records of the bank file at the last read, header included
    // The bank file the last read found missing, which the next save makes.
    QString bankFileToCreate;
    // A read asked for while one runs (it lets events run) is done once after it.
    bool readRunning = false;
    bool readAgain = false;
    QString readAgainSearchText;
    int readAgainSearchMode = 0;

    // What the grid lists: the file, its state when it was read, and how the register was read.
    QString listedFile;
    FileSignature listedSignature;
    QString listedSearchText;
    int listedSearchMode = 0;
    int listedReadAll = 0;
    // The bytes the last read of a register listed and what it listed of them, for the
    // commands that show the same movements another way (a chart, an export). Cleared by a
    // read that lists nothing, so no command shows an older read as the current one.
    QByteArray listedBytes;
    std::optional<RegisterQuery> listedQuery;

    // A statement the grid shows before it is imported: into which register, as it was set
    // against it, and which rows the user switched (a new one off, one maybe present on).
    struct PendingImport {
        QString statementFile;
        QString bankFile;
        ImportPreview preview;
        QList<bool> switched;
    };
    std::optional<PendingImport> pendingImport;

    // The versions of a file the grid lists, newest first, for "Ripristina".
    QString versionListFile;
    QList<qint64> versionListSequences;

    // The grid shows a summary of the last read, not movements; for where the money goes, the
    // words of the group on each row from row 2, which a click searches for.
    bool summaryShown = false;
    QStringList summaryGroups;

    // The file this window changed last, which "Annulla" takes back.
    QString lastChangedFile;

    // The grid shows neither a statement, versions nor a summary any more: it lists a file again.
    void endGridViews() {
        pendingImport.reset();
        versionListFile.clear();
        versionListSequences.clear();
        summaryShown = false;
        summaryGroups.clear();
    }

    // The encoding zorb.cfg was in when the editor read it, which "Salva" writes it in; a
    // file the editor could not read is made anew in UTF-8, which holds every name.
    TextEncoding configurationEncoding = TextEncoding::Utf8;
};

} // namespace zorb
