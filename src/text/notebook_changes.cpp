/*
 * Makes the three changes of a notebook, each under a folder lock held until the function returns.
 * Replacing and removing share changeFile, which reads the file, finds the line number, lets the
 * given function compute the new content and hands old and new content to the replace. Appending
 * writes only the new line, but first keeps a version and afterwards settles it with the outcome.
 * Errors travel as message strings, and an empty one means success.
 */
#include "text/notebook_changes.h"

#include "history/version_store.h"
#include "platform/blanks.h"
#include "platform/folder_lock.h"
#include "platform/numeric_value.h"
#include "platform/safe_append.h"
#include "platform/safe_replace.h"
#include "platform/whole_file.h"
#include "text/notebook_lines.h"

#include <cmath>
#include <functional>
#include <optional>

namespace zorb {

namespace {

using Change = std::function<std::optional<QByteArray>(QByteArrayView, qint64)>;

// The line the record box names; 0, which is no line, for anything but a whole number.
qint64 lineNumberOf(const QString& recordBox) {
    const double value = numericValue(recordBox);
    // The upper bound keeps the cast within qint64, and a NaN fails the comparisons. A value of 12
    // gives 12, while 0, -3 and 2.5 all give 0.
    return value >= 1 && value < 1e15 && value == std::floor(value) ? qint64(value) : 0;
}

QString changeFile(Clock& clock, const QString& fileName, const QString& recordBox,
                   const Change& change, const char* description) {
    // The lock comes before the read, so that the content the change is computed from is read
    // under the same lock as the write.
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return lock.failureText(fileName);
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes); !failure.isEmpty())
        return failure;
    const qint64 number = lineNumberOf(recordBox);
    // The number 0 needs no test of its own: the line functions find no such line and return
    // nothing, which leads to the message below.
    const std::optional<QByteArray> changed = change(bytes, number);
    if (!changed)
        return QStringLiteral("Il record n. %1 non esiste, nulla e' stato scritto !")
            .arg(trimBlanks(recordBox));
    const VersionNote note{QString::fromLatin1(description).arg(number)};
    const WriteOutcome written =
        replaceKeepingVersion(clock, lock, fileName, bytes, *changed, note);
    return written.failure;
}

} // namespace

QString appendNotebookLine(Clock& clock, const QString& fileName, const QString& text) {
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return lock.failureText(fileName);
    // A log not yet made is made by the append, with no earlier content to keep; what is no
    // plain file is left to the append to refuse.
    QByteArray bytes;
    const bool existed = regularFileSize(fileName) >= 0;
    if (existed)
        if (const QString failure = readBeforeChange(fileName, bytes); !failure.isEmpty())
            return failure;
    // Only the last byte matters: it tells whether the last line was left open and needs a line
    // end before the new one.
    const QByteArray line = appendedLine(bytes.isEmpty() ? QByteArray() : bytes.right(1), text);
    KeptVersion kept;
    if (existed) {
        kept = keepVersion(clock, lock, bytes, bytes + line,
                           {QStringLiteral("aggiunta la riga %1").arg(lineCount(bytes) + 1)});
        if (!kept.failure.isEmpty())
            return kept.failure;
    }
    // A failed append leaves the file as it was.
    const AppendResult appended = appendToFile(lock, fileName, line);
    // Called for a failed append too, and with an empty KeptVersion when the file is new.
    settleVersion(clock, lock, kept, appended.ok());
    return appendFailureText(fileName, appended);
}

QString replaceNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox,
                            const QString& text) {
    return changeFile(
        clock, fileName, recordBox,
        [&text](QByteArrayView file, qint64 number) {
            // The captured reference to text stays valid because changeFile calls the function
            // before it returns and does not store it.
            return withLineReplaced(file, number, text);
        },
        "modificata la riga %1");
}

QString removeNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox) {
    return changeFile(clock, fileName, recordBox, withLineRemoved, "cancellata la riga %1");
}

} // namespace zorb
