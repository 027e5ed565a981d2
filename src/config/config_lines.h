#pragma once

#include <QByteArray>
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
    bool operator==(const Configuration&) const = default;
};

// The lines of a text: each ends at a carriage return + line feed, a lone carriage return
// or a lone line feed; a last line without an end counts, an end at the very end adds no
// empty line.
QStringList configurationLines(const QString& text);

// Applies the one rule a line's first character selects; any other line is a comment.
void applyConfigurationLine(Configuration& configuration, const QString& line);

// The file's bytes, decoded from Windows-1252, read line by line.
Configuration parseConfiguration(const QByteArray& bytes);

// The text of zorb.cfg for its editor: every line followed by CR LF.
QString configurationEditorText(const QByteArray& file);

// What the editor's text is saved as: its lines ended with CR LF, then one more CR LF.
QByteArray configurationFileOf(const QString& editorText);

} // namespace zorb
