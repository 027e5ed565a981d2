#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zorb {

class Clock;
class FolderLock;

// The folder, beside a register, that holds the ids of the movements imported into it: the
// record has no room for them.
inline constexpr char importedIdsFolderName[] = ".zorb-importati";

// The ids a file of them holds, one a line (percent-encoded, so that any id is one line), and
// the bytes of a set, sorted.
QSet<QString> importedIdsOfBytes(QByteArrayView bytes);
QByteArray importedIdsBytes(const QSet<QString>& ids);

// The ids kept for the register; none when it has no file of them (or it cannot be read:
// the rows are then matched by day and amount alone).
QSet<QString> importedIdsOf(const QString& bankFile);

// Adds the ids to those kept for the register whose folder the lock holds, through the safe
// rewrite; the red message when they cannot be kept.
QString keepImportedIds(Clock& clock, const FolderLock& lock, const QStringList& ids);

} // namespace zorb
