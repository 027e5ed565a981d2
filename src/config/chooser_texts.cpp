/*
 * Builds the text a chooser shows for a file and gets the name back from it, so the pattern in
 * nameOnDisplay must change together with the format in fileDisplayText.
 */
#include "config/chooser_texts.h"

#include "platform/date_format.h"

#include <QRegularExpression>

namespace zorb {

QString fullFileName(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString fileDisplayText(const QString& fullName, qint64 size, const QDateTime& changed) {
    return fullName + QStringLiteral("   ") + QString::number(size) + QLatin1Char(' ') +
           formatDate(changed, QStringLiteral("dd-mmm-yy"));
}

QString nameOnDisplay(const QString& display) {
    // Tied to the end: "/a/b.txt   120 05-Mar-24" gives "/a/b.txt".
    static const QRegularExpression sizeAndDay(
        QStringLiteral("   \\d+ \\d\\d-[A-Z][a-z]{2}-\\d\\d$"));
    const QRegularExpressionMatch found = sizeAndDay.match(display);
    return found.hasMatch() ? display.first(found.capturedStart()) : display;
}

} // namespace zorb
