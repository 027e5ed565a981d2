#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace zorb::test {

struct Movement {
    QString date; // dd/mm/yy
    QString causale;
    QString amount; // as stored, in lire
};

// A movement as the save files one typed in the entry strip with a euro amount: the causale
// filled to its 28 columns, the amount given its decimals and converted to lire.
Movement typedInEuro(const QString& date, const QString& causale, const QString& euro);

// The 45-byte record of a movement.
QByteArray recordOf(const Movement& movement);

// A bank file holding the movements in the order given.
QByteArray bankFileOf(const std::vector<Movement>& movements);

// The file as an editor that ends its lines with CR LF saves it: each record's first 44 bytes
// and CR LF, 46 bytes a record.
QByteArray withCrLfRecords(const QByteArray& file);

// count movements, one a day from first, alternating an income of 100000 and an outgoing
// of -30000 lire, causale "MOVIMENTO n".
std::vector<Movement> dailyMovements(int count, QDate first = QDate(2026, 1, 1));

} // namespace zorb::test
