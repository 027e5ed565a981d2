#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zorb {

// What a version is the content before: a change of the program's, the taking back of one
// ("Annulla"), or the bringing back of a change taken back ("Ripeti").
enum class VersionKind { Change, Undo, Redo };

// One kept version of a file: its content before a change, and what the change was.
struct Version {
    qint64 sequence = 0; // 1, 2, ... for each file, never used twice
    QDateTime time;      // when the change was made, local time to the second
    VersionKind kind = VersionKind::Change;
    // An Undo: the sequence of the version whose change it takes back; a Redo: the sequence
    // of the Undo it takes back. 0 for a Change.
    qint64 undoes = 0;
    QString description; // "salvato il movimento 12/03/26 SPESA", one line
    // The digest of the content the change wrote (see contentDigest): the file's content after
    // it, which a later change of another program's makes different.
    QByteArray after;
    // The content before the change: whole, or as the delta (deltaOf) from the content of the
    // next newer version of the file to this one.
    bool whole = true;
    QByteArray content;
    bool operator==(const Version&) const = default;
};

// A digest of a content, to tell one content from another: its contentHash in 16 lowercase
// hex digits.
QByteArray contentDigest(QByteArrayView content);

// The bytes of a version's file: a header of text lines naming every field and a digest of
// the content, then the content itself:
//   zorb versione 1
//   sequenza=12
//   ora=2026-12-24T10:30:00+01:00     local time with its offset, to the second
//   tipo=modifica                     or annulla, ripeti
//   annulla=0                         what an Undo or a Redo takes back
//   descrizione=salvato il movimento  UTF-8; a backslash, CR or LF written \\, \r, \n
//   dopo=<contentDigest>
//   contenuto=intero                  or differenza
//   impronta=<contentDigest of the content>
//   lunghezza=<bytes of the content>
//   (an empty line, then the content)
// A file whose time is not valid, or whose after is not a contentDigest, does not read back.
QByteArray versionFileBytes(const Version& version);

// A version's file read back; nothing when it is damaged: cut short or with bytes past its
// content, a field missing, out of its place or unreadable (an Undo or a Redo naming no older
// version, a Change naming one), the content not the one its digest names.
std::optional<Version> versionOfFile(QByteArrayView bytes);

// The name of a version's file in the version folder: the file's name, the local time
// (yyyyMMdd-HHmmss) and the sequence (six digits or more), "conto.dat.20261224-103000.000012.zv".
QString versionFileName(const QString& fileName, const QDateTime& time, qint64 sequence);

// The sequence of a version file of that file by its name; 0 when the name is not one, as
// "conto.dat.bak.20261224-103000.000001.zv" is not one of "conto.dat".
qint64 versionSequenceOf(const QString& versionFileName, const QString& fileName);

} // namespace zorb
