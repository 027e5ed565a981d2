#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zorb {

// The ":" line: the modem's settings text and its port, blanks around each removed.
struct SerialSetup {
    QString settings;
    QString port;
    bool operator==(const SerialSetup&) const = default;
};

// What zorb.cfg says, read line by line. Every field keeps its start value unless a line
// sets it.
struct Configuration {
    QStringList bankFiles;                              // "*" lines, in file order
    QStringList textFiles;                              // ">" lines, in file order
    bool startInEuro = false;                           // a "#1" line
    bool startInTextMode = false;                       // a "%1" line
    std::optional<SerialSetup> serial;                  // the last ":" line holding a "*"
    std::optional<std::array<QString, 3>> dialPrefixes; // the last "&" line holding two "*"
    QList<qsizetype> refusedNameLines; // numbered from 1: names with a control character
    // A "versioni=N" line: how many versions of each file are kept. Older readers take the
    // line for a comment.
    std::optional<int> keptVersions;
    bool operator==(const Configuration&) const = default;
};

// The lines of a text: each ends at a carriage return + line feed, a lone carriage return
// or a lone line feed; a last line without an end counts, an end at the very end adds no
// empty line.
QStringList configurationLines(const QString& text);

// Whether the line names a file ("*" or ">" and at least two characters) by a name holding a
// control character. Such a name is never used: cut at a NUL where the system reads it, it
// would stand for another file, which a read could create or empty.
bool isRefusedNameLine(const QString& line);

// Applies the one rule a line's first character selects; any other line is a comment. A
// refused name is left out.
void applyConfigurationLine(Configuration& configuration, const QString& line);

// The lines of a text, in order, each refused name line numbered.
Configuration parseConfigurationText(const QString& text);

// The file's bytes, decoded as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise.
Configuration parseConfiguration(QByteArrayView bytes);

// The red message of a load whose file holds refused name lines: it names the first.
QString refusedNameLineMessage(qsizetype lineNumber);

// The text of zorb.cfg for its editor, decoded as the load decodes it: every line followed
// by CR LF.
QString configurationEditorText(QByteArrayView file);

// What the editor's text is saved as: its lines ended with CR LF, then one more CR LF, in the
// encoding the file was read in (encodeText says when UTF-8 is written instead).
QByteArray configurationFileOf(const QString& editorText, TextEncoding encoding);

// A name line of the editor's text that "Salva" refuses, so that no name is saved as another.
struct UnsavableLine {
    enum class Reason { ControlCharacter, NotInEncoding };
    qsizetype number; // from 1, as the editor shows the lines
    Reason reason;
    bool operator==(const UnsavableLine&) const = default;
};

// The first name line holding a control character, or a character the encoding lacks (a
// Cyrillic letter in a Windows-1252 file). Other lines are saved as they always were: in
// Windows-1252 a character without a form becomes '?'.
std::optional<UnsavableLine> firstUnsavableNameLine(const QString& editorText,
                                                    TextEncoding encoding);

// The red message that says why the editor's text, meant for a file in that encoding, was not
// saved.
QString unsavableLineMessage(const UnsavableLine& line, TextEncoding encoding);

} // namespace zorb
