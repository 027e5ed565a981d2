#include "text/notebook_changes.h"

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
    return value >= 1 && value < 1e15 && value == std::floor(value) ? qint64(value) : 0;
}

QString changeFile(Clock& clock, const QString& fileName, const QString& recordBox,
                   const Change& change) {
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return lock.failureText(fileName);
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes); !failure.isEmpty())
        return failure;
    const std::optional<QByteArray> changed = change(bytes, lineNumberOf(recordBox));
    if (!changed)
        return QStringLiteral("Il record n. %1 non esiste, nulla e' stato scritto !")
            .arg(trimBlanks(recordBox));
    return replaceFailureText(fileName, replaceFile(lock, fileName, *changed));
}

} // namespace

QString appendNotebookLine(Clock& clock, const QString& fileName, const QString& text) {
    const FolderLock lock(fileName, clock);
    if (!lock.mayWrite())
        return lock.failureText(fileName);
    return appendFailureText(
        fileName, appendToFile(lock, fileName, appendedLine(lastByteOfFile(fileName), text)));
}

QString replaceNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox,
                            const QString& text) {
    return changeFile(clock, fileName, recordBox, [&text](QByteArrayView file, qint64 number) {
        return withLineReplaced(file, number, text);
    });
}

QString removeNotebookLine(Clock& clock, const QString& fileName, const QString& recordBox) {
    return changeFile(clock, fileName, recordBox, withLineRemoved);
}

} // namespace zorb
