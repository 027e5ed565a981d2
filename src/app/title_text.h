#pragma once

#include <QDateTime>
#include <QString>

namespace zorb {

// Movements in a bank file of the given length: whole 45-byte records less the header,
// never below 0; written with a leading blank.
QString movementCountText(qint64 fileLength);

QString bankTitle(const QString& appTitle, const QString& bankFileName, qint64 fileLength,
                  const QDateTime& now);
QString textTitle(const QString& appTitle, const QString& textFileName, const QDateTime& now);

} // namespace zorb
