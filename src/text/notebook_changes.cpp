#include "text/notebook_changes.h"

#include "platform/safe_append.h"
#include "platform/safe_replace.h"
#include "platform/whole_file.h"
#include "text/notebook_lines.h"

#include <QFile>

#include <functional>
#include <optional>

namespace zorb {

namespace {

using Change = std::function<std::optional<QByteArray>(QByteArrayView)>;

QString changeFile(const QString& fileName, qint64 number, const Change& change) {
    QByteArray bytes;
    if (const QString failure = readBeforeChange(fileName, bytes); !failure.isEmpty())
        return failure;
    const std::optional<QByteArray> changed = change(bytes);
    if (!changed)
        return QStringLiteral("Il record n. %1 non esiste, nulla e' stato scritto !").arg(number);
    return replaceFailureText(fileName, replaceFile(fileName, *changed));
}

// The last byte of the file, to tell whether its last line was ended; empty when there is
// none to read (the append then makes the file).
QByteArray lastByteOf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return {};
    return file.read(1);
}

} // namespace

QString appendNotebookLine(const QString& fileName, const QString& text) {
    return appendFailureText(fileName,
                             appendToFile(fileName, appendedLine(lastByteOf(fileName), text)));
}

QString replaceNotebookLine(const QString& fileName, qint64 number, const QString& text) {
    return changeFile(fileName, number, [number, &text](QByteArrayView file) {
        return withLineReplaced(file, number, text);
    });
}

QString removeNotebookLine(const QString& fileName, qint64 number) {
    return changeFile(fileName, number,
                      [number](QByteArrayView file) { return withLineRemoved(file, number); });
}

} // namespace zorb
