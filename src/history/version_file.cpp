/*
 * Turns a Version into the bytes of its file and back, and builds and reads the file's name.
 * versionFileBytes writes the header lines in a fixed order; versionOfFile draws them through
 * HeaderReader in that same order, then checks their values, and last the body's length and
 * digest. A change on one side has to be matched on the other, down to the pairs they rest on:
 * timeText and timeOf, escaped and unescaped, kindName and kindNamed. Reading is strict: one field
 * that does not fit gives nothing, not a partly filled Version.
 */
#include "history/version_file.h"

#include "history/content_hash.h"

#include <QStringDecoder>

namespace zorb {
namespace {

constexpr qsizetype digestLength = 16;

// Compared as a whole line when read, so a first line with another number at its end is refused.
constexpr QByteArrayView magicLine = "zorb versione 1";
constexpr QLatin1StringView suffix(".zv");

QByteArrayView kindName(VersionKind kind) {
    switch (kind) {
    case VersionKind::Change:
        return "modifica";
    case VersionKind::Undo:
        return "annulla";
    case VersionKind::Redo:
        return "ripeti";
    }
    return {};
}

// Goes through kindName, so the words stand in one place; the match is exact, and an empty or
// unknown word gives nothing.
std::optional<VersionKind> kindNamed(QByteArrayView name) {
    for (VersionKind kind : {VersionKind::Change, VersionKind::Undo, VersionKind::Redo}) {
        if (name == kindName(kind))
            return kind;
    }
    return std::nullopt;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A count as the file writes it: decimal, without sign or leading zeros, below 10^18.
std::optional<qint64> countOf(QByteArrayView text) {
    // With at most 18 digits the sum below cannot overflow a qint64. "0" passes and "07" does not,
    // so each number has one spelling.
    if (text.isEmpty() || text.size() > 18 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    qint64 value = 0;
    for (char c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Uppercase hex digits are refused: contentDigest writes lowercase ones, and digests are compared
// byte by byte.
bool isDigest(QByteArrayView text) {
    if (text.size() != digestLength)
        return false;
    for (char c : text) {
        if (!isAsciiDigit(c) && !(c >= 'a' && c <= 'f'))
            return false;
    }
    return true;
}

// The time with its offset from UTC, so that the hour repeated when the clocks go back reads
// back as the one it was: "2026-12-24T10:30:00+01:00".
QByteArray timeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    // The sign is written apart, so hours and minutes come from the absolute offset: -12600
    // seconds are 210 minutes, written "-03:30".
    const int minutes = qAbs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() +
           (offset < 0 ? '-' : '+') + QByteArray::number(minutes / 60).rightJustified(2, '0') +
           ':' + QByteArray::number(minutes % 60).rightJustified(2, '0');
}

std::optional<QDateTime> timeOf(QByteArrayView text) {
    // yyyy-MM-ddTHH:mm:ss+hh:mm, every other character a digit.
    constexpr QByteArrayView shape = "0000-00-00T00:00:00+00:00";
    if (text.size() != shape.size())
        return std::nullopt;
    // The field lambda below subtracts '0' without looking, so the characters are checked first.
    // In the shape a '0' stands for a digit, '+' for either sign, and the others for themselves.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool fits = shape[i] == '0'   ? isAsciiDigit(text[i])
                          : shape[i] == '+' ? text[i] == '+' || text[i] == '-'
                                            : text[i] == shape[i];
        if (!fits)
            return std::nullopt;
    }
    const auto field = [text](qsizetype at, qsizetype digits) {
        int value = 0;
        for (char c : text.sliced(at, digits))
            value = value * 10 + (c - '0');
        return value;
    };
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    const QTime clock(field(11, 2), field(14, 2), field(17, 2));
    const int offsetHours = field(20, 2);
    const int offsetMinutes = field(23, 2);
    // QDate and QTime refuse what no calendar or clock has, as February 30; the offset's parts
    // need limits of their own.
    if (!date.isValid() || !clock.isValid() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // "+01:00" gives 3600 and "-03:30" gives -12600: the sign covers the minutes as well as the
    // hours.
    const int offset = (text[19] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    const QDateTime time = QDateTime(date, clock, Qt::OffsetFromUTC, offset).toLocalTime();
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The description on one line: a backslash, CR or LF in it is written as \\, \r or \n.
QByteArray escaped(const QString& description) {
    QByteArray out;
    // Going byte by byte cannot split a character: in UTF-8 the bytes of a non-ASCII character are
    // all above 0x7F, so none looks like a backslash, CR or LF.
    for (char c : description.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<QString> unescaped(QByteArrayView text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so each pair is used up at once: two
        // backslashes and an "n" read as a backslash and an "n", not as a line feed. A backslash
        // at the very end has no partner and is refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    // A byte order mark in front is part of the text, not a mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    // The conversion runs when the QString is made, so hasError means something only after this
    // line. Being stateless, the decoder also counts a sequence cut off at the end as an error.
    QString description = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return description;
}

// The header's lines from the front, each "name=value" in the order the file writes them.
class HeaderReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader and the views it hands out.
    explicit HeaderReader(QByteArrayView bytes) : rest_(bytes) {}

    std::optional<QByteArrayView> line() {
        // Text without a closing LF is not a line, so a header cut short in the middle of one
        // gives nothing.
        const qsizetype end = rest_.indexOf('\n');
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        return line;
    }
    // The line is used up even when its name is not the one asked for, so the calls must follow
    // the file's order. An empty value is a value: "descrizione=" gives an empty view.
    std::optional<QByteArrayView> field(QByteArrayView name) {
        const std::optional<QByteArrayView> text = line();
        // The size is tested before the character after the name is looked at, which a line made
        // of the name alone does not have.
        if (!text || !text->startsWith(name) || text->size() == name.size() ||
            (*text)[name.size()] != '=')
            return std::nullopt;
        return text->sliced(name.size() + 1);
    }
    std::optional<qint64> count(QByteArrayView name) {
        const std::optional<QByteArrayView> text = field(name);
        return text ? countOf(*text) : std::nullopt;
    }
    QByteArrayView rest() const { return rest_; }

private:
    QByteArrayView rest_;
};

} // namespace

// The padding keeps the length fixed when the hash has leading zeros, a length isDigest insists
// on: a hash of 0xabc becomes thirteen zeros and "abc".
QByteArray contentDigest(QByteArrayView content) {
    return QByteArray::number(contentHash(content), 16).rightJustified(digestLength, '0');
}

QByteArray versionFileBytes(const Version& version) {
    QByteArray out;
    out.reserve(version.content.size() + 512);
    out += magicLine;
    // Each field brings the LF that ends the line before it; the two LFs after the length end the
    // last field and make the empty line.
    out += "\nsequenza=" + QByteArray::number(version.sequence);
    out += "\nora=" + timeText(version.time);
    out += "\ntipo=";
    out += kindName(version.kind);
    out += "\nannulla=" + QByteArray::number(version.undoes);
    out += "\ndescrizione=" + escaped(version.description);
    out += "\ndopo=" + version.after;
    out += version.whole ? "\ncontenuto=intero" : "\ncontenuto=differenza";
    // Digest and length are of the bytes stored here, so for a delta they vouch for the delta, not
    // for the content rebuilt from it.
    out += "\nimpronta=" + contentDigest(version.content);
    out += "\nlunghezza=" + QByteArray::number(version.content.size());
    out += "\n\n";
    out += version.content;
    return out;
}

std::optional<Version> versionOfFile(QByteArrayView bytes) {
    HeaderReader header(bytes);
    // An optional without a value equals no line, so input without any LF is refused here too.
    if (header.line() != magicLine)
        return std::nullopt;
    Version version;
    // All fields are read before any is tested; one that fails leaves its optional empty for the
    // test below.
    const std::optional<qint64> sequence = header.count("sequenza");
    const std::optional<QByteArrayView> time = header.field("ora");
    const std::optional<QByteArrayView> kind = header.field("tipo");
    const std::optional<qint64> undoes = header.count("annulla");
    const std::optional<QByteArrayView> description = header.field("descrizione");
    const std::optional<QByteArrayView> after = header.field("dopo");
    const std::optional<QByteArrayView> content = header.field("contenuto");
    const std::optional<QByteArrayView> digest = header.field("impronta");
    const std::optional<qint64> length = header.count("lunghezza");
    if (!sequence || !time || !kind || !undoes || !description || !after || !content || !digest ||
        !length || header.line() != QByteArrayView(""))
        return std::nullopt;

    const std::optional<QDateTime> when = timeOf(*time);
    const std::optional<VersionKind> kindRead = kindNamed(*kind);
    const std::optional<QString> text = unescaped(*description);
    if (!when || !kindRead || !text || !isDigest(*after) || !isDigest(*digest))
        return std::nullopt;
    // A Change undoes nothing; an Undo or a Redo names an older version.
    if (*sequence < 1 || (*kindRead == VersionKind::Change) != (*undoes == 0) ||
        *undoes >= *sequence)
        return std::nullopt;
    if (*content != QByteArrayView("intero") && *content != QByteArrayView("differenza"))
        return std::nullopt;
    const QByteArrayView body = header.rest();
    // The length catches a cut or lengthened body before the digest is computed; the digest
    // catches changed bytes.
    if (body.size() != *length || contentDigest(body) != *digest)
        return std::nullopt;

    version.sequence = *sequence;
    version.time = *when;
    version.kind = *kindRead;
    version.undoes = *undoes;
    version.description = *text;
    // Copied out of the view, as the content is below, so the Version does not depend on the
    // caller's bytes.
    version.after = after->toByteArray();
    version.whole = *content == QByteArrayView("intero");
    version.content = body.toByteArray();
    return version;
}

// Six is a least width, not a limit: 12 becomes "000012", while 1234567 is written in full.
QString versionFileName(const QString& fileName, const QDateTime& time, qint64 sequence) {
    return fileName + u'.' + time.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'.' +
           QStringLiteral("%1").arg(sequence, 6, 10, QChar(u'0')) + suffix;
}

qint64 versionSequenceOf(const QString& versionFileName, const QString& fileName) {
    // After "NAME.": yyyyMMdd-HHmmss, a dot, six digits or more, ".zv"; nothing else.
    const QStringView name(versionFileName);
    constexpr QLatin1StringView stamp("00000000-000000.");
    if (name.size() < fileName.size() + 1 + stamp.size() + 6 + suffix.size() ||
        !name.startsWith(fileName + u'.') || !name.endsWith(suffix))
        return 0;
    const QStringView rest = name.sliced(fileName.size() + 1).chopped(suffix.size());
    // Past the stamp every character must be a digit. The stamp is checked for its shape only, not
    // for being a real date.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const char16_t c = rest[i].unicode();
        const char16_t expected = i < stamp.size() ? char16_t(stamp[i].unicode()) : u'0';
        if (expected == u'0' ? !(c >= u'0' && c <= u'9') : c != expected)
            return 0;
    }
    const QStringView digits = rest.sliced(stamp.size());
    // Past six digits the writer pads no more: a longer number has no zero in front.
    if (digits.size() > 18 || (digits.size() > 6 && digits.front() == u'0'))
        return 0;
    // "000012" gives 12; "000000" gives 0, the same answer as for a name that is not one.
    return digits.toLongLong();
}

} // namespace zorb
