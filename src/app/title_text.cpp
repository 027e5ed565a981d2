/*
 * Puts together the window's titles from what the caller passes in, file length and time included,
 * so nothing here reads a file or a clock.
 */
#include "app/title_text.h"

#include "platform/date_format.h"

#include <algorithm>

namespace zorb {

namespace {

QString titleDate(const QDateTime& now) {
    return formatDate(now, QStringLiteral("ddd  dd/mm/yyyy  hh:nn"));
}

} // namespace

QString movementCountText(qint64 fileLength) {
    // 100 bytes hold 2 whole records, thus 1 movement; an empty file would give -1, which the
    // maximum turns into 0.
    const qint64 movements = std::max<qint64>(0, fileLength / 45 - 1);
    return QLatin1Char(' ') + QString::number(movements);
}

QString bankTitle(const QString& appTitle, const QString& bankFileName, qint64 fileLength,
                  const QDateTime& now) {
    return appTitle + QStringLiteral(" - File: ") + bankFileName + movementCountText(fileLength) +
           QStringLiteral(" - ") + titleDate(now);
}

QString textTitle(const QString& appTitle, const QString& textFileName, const QDateTime& now) {
    return appTitle + QStringLiteral(" - File: ") + textFileName + QStringLiteral(" - ") +
           titleDate(now);
}

} // namespace zorb
