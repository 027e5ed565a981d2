/*
 * Turns the bytes of zorb.cfg into a Configuration, and into editor text and back. A load decodes
 * the bytes, splits them into lines and applies these in file order, the first character choosing
 * the rule; names add up, while a later serial or dial line replaces an earlier one. The check
 * before a save splits the text with the same function as the load, so both agree on what a line
 * is and on its number.
 */
#include "config/config_lines.h"

#include "platform/blanks.h"
#include "platform/file_name.h"

namespace zorb {

namespace {

const QChar star = QLatin1Char('*');

bool isNameLine(const QString& line) {
    return line.size() >= 3 && (line[0] == star || line[0] == QLatin1Char('>'));
}

// A name line: the line from its second character on, unchanged, when at least 3 long.
void addName(QStringList& names, const QString& line) {
    if (line.size() >= 3 && !hasControlCharacter(line.sliced(1)))
        names.append(line.sliced(1));
}

// Just the second character counts: "#1" and "#1 euro" are on, "# 1" is not.
bool switchIsOn(const QString& line) {
    return line.size() >= 2 && line[1] == QLatin1Char('1');
}

// ":settings*port"; a line without "*" changes nothing.
void readSerial(Configuration& configuration, const QString& line) {
    // The first "*" divides the line and any later one belongs to the port. The line starts with
    // ":", so `at` is at least 1 and the length below cannot be negative. ":*" still sets the
    // field, with two empty texts.
    const qsizetype at = line.indexOf(star);
    if (at < 0)
        return;
    configuration.serial =
        SerialSetup{trimBlanks(line.sliced(1, at - 1)), trimBlanks(line.sliced(at + 1))};
}

// "&first*second*third"; a line with fewer than two "*" changes nothing.
void readDialPrefixes(Configuration& configuration, const QString& line) {
    const qsizetype first = line.indexOf(star);
    if (first < 0)
        return;
    const qsizetype second = line.indexOf(star, first + 1);
    if (second < 0)
        return;
    // The third prefix is kept as written, blanks and further "*" included: "&0 * 02*1 " gives
    // "0", "02" and "1 ".
    configuration.dialPrefixes = std::array<QString, 3>{
        trimBlanks(line.sliced(1, first - 1)),
        trimBlanks(line.sliced(first + 1, second - first - 1)),
        line.sliced(second + 1),
    };
}

// "versioni=30", blanks around the number allowed; a number below 1 or past 1000 is none.
void readKeptVersions(Configuration& configuration, const QString& line) {
    static const QLatin1String key("versioni=");
    if (!line.startsWith(key, Qt::CaseInsensitive))
        return;
    bool ok = false;
    // toInt refuses trailing text, so "versioni=30 file" is no number. A refused line leaves the
    // count of an earlier good one in force.
    const int count = line.sliced(key.size()).trimmed().toInt(&ok);
    if (ok && count >= 1 && count <= 1000)
        configuration.keptVersions = count;
}

} // namespace

QStringList configurationLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.sliced(start, i - start));
        // CR LF is one end, so its second half is skipped; otherwise an empty line would appear
        // and shift the numbers in the messages. "a\r\n\nb" gives "a", "" and "b".
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

bool isRefusedNameLine(const QString& line) {
    return isNameLine(line) && hasControlCharacter(line.sliced(1));
}

void applyConfigurationLine(Configuration& configuration, const QString& line) {
    // The switch reads the first character, which an empty line does not have.
    if (line.isEmpty())
        return;
    switch (line[0].unicode()) {
    case u'*':
        addName(configuration.bankFiles, line);
        break;
    case u'>':
        addName(configuration.textFiles, line);
        break;
    case u'#':
        if (switchIsOn(line))
            configuration.startInEuro = true;
        break;
    case u'%':
        if (switchIsOn(line))
            configuration.startInTextMode = true;
        break;
    case u':':
        readSerial(configuration, line);
        break;
    case u'&':
        readDialPrefixes(configuration, line);
        break;
    default:
        readKeptVersions(configuration, line);
        break; // else a heading, a comment or a blank line
    }
}

Configuration parseConfigurationText(const QString& text) {
    Configuration configuration;
    const QStringList lines = configurationLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The line is only noted here. It still goes through applyConfigurationLine, where addName
        // leaves the name out.
        if (isRefusedNameLine(lines[i]))
            configuration.refusedNameLines.append(i + 1);
        applyConfigurationLine(configuration, lines[i]);
    }
    return configuration;
}

Configuration parseConfiguration(QByteArrayView bytes) {
    return parseConfigurationText(decodeUtf8OrWindows1252(bytes).text);
}

QString refusedNameLineMessage(qsizetype lineNumber) {
    return QStringLiteral("La riga %1 di zorb.cfg ha un nome con caratteri di controllo, "
                          "non lo uso !")
        .arg(lineNumber);
}

QString configurationEditorText(QByteArrayView file) {
    QString text;
    for (const QString& line : configurationLines(decodeUtf8OrWindows1252(file).text))
        text += line + QStringLiteral("\r\n");
    return text;
}

QByteArray configurationFileOf(const QString& editorText, TextEncoding encoding) {
    QString text = editorText;
    // Down to bare line feeds first, then up again, so that an existing CR LF does not become CR
    // CR LF: "a\r\nb\nc" is saved as "a\r\nb\r\nc\r\n". A lone carriage return stays as it is, and
    // the load takes it for a line end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return encodeText(text + QStringLiteral("\r\n"), encoding);
}

std::optional<UnsavableLine> firstUnsavableNameLine(const QString& editorText,
                                                    TextEncoding encoding) {
    // The lines as the saved file will be read, lone carriage returns included.
    const QStringList lines = configurationLines(editorText);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isNameLine(lines[i]))
            continue;
        // Tested before the encoding, so a line with both troubles is reported for its control
        // character.
        if (hasControlCharacter(lines[i]))
            return UnsavableLine{i + 1, UnsavableLine::Reason::ControlCharacter};
        if (!canEncode(lines[i], encoding))
            return UnsavableLine{i + 1, UnsavableLine::Reason::NotInEncoding};
    }
    return std::nullopt;
}

QString unsavableLineMessage(const UnsavableLine& line, TextEncoding encoding) {
    switch (line.reason) {
    case UnsavableLine::Reason::ControlCharacter:
        return QStringLiteral("La riga %1 ha un nome con caratteri di controllo, "
                              "non salvo zorb.cfg !")
            .arg(line.number);
    case UnsavableLine::Reason::NotInEncoding:
        break;
    }
    // The encoding is named because the refusal depends on it: a Cyrillic name fits a UTF-8 file
    // but not a Windows-1252 one.
    return QStringLiteral("La riga %1 ha un nome con caratteri che zorb.cfg (%2) "
                          "non puo' contenere, non salvo !")
        .arg(line.number)
        .arg(encoding == TextEncoding::Windows1252 ? QStringLiteral("Windows-1252")
                                                   : QStringLiteral("UTF-8"));
}

} // namespace zorb
