#pragma once

#include "bank/register_rows.h"
#include "platform/safe_replace.h"

#include <QByteArray>
#include <QString>

namespace zorb {

class Clock;

enum class ExportKind { Journal, Csv };

// The kind a file name asks for: ".csv" a CSV, anything else a journal.
ExportKind exportKindOfName(const QString& name);

// Where an export goes when no name is given: the bank file's name with ".journal" or
// ".csv" in place of its extension, in the bank file's folder.
QString defaultExportName(const QString& bankFile, ExportKind kind);

// What an export of a register writes, or why it writes nothing.
struct ExportContent {
    QByteArray bytes;
    qint64 movements = 0; // listed, notes included
    QString failure;      // in Italian
};

// The export of what the query lists of the bank file's bytes, in the current directory's
// zorb folder: a "conto FILE=NAME" line of zorb.cfg names the account of that file.
ExportContent exportContent(ExportKind kind, const QString& bankFile, const QByteArray& bankBytes,
                            const RegisterQuery& query, const QString& heading);

// Writes an export over the named file through the one safe replace, under its folder's lock.
// Refused, writing nothing: a folder, a link to nowhere, the bank file itself under any name
// (a link, a hard link, another path: the same device and inode), and any other register,
// which an export must never stand in for.
WriteOutcome writeExport(Clock& clock, const QString& out, const QString& bankFile,
                         const QByteArray& content);

} // namespace zorb
