#include "import/delimited_table.h"

#include "bank/bank_file.h"
#include "platform/text_encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>

namespace zorb {

namespace {

constexpr QChar quote = u'"';
constexpr std::array<QChar, 3> candidateSeparators = {u';', u'\t', u','};
// Enough to pass a bank's preamble and see its movements.
constexpr int recordsLookedAt = 100;

QString decodedWith(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Control characters that no statement's text holds; a file with many is no text at all.
bool isStrayControl(char16_t c) {
    if (c < 0x20)
        return c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A;
    return c >= 0x7F && c <= 0x9F;
}

bool looksBinary(QStringView text) {
    qsizetype stray = 0;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return true;
        if (isStrayControl(c.unicode()))
            ++stray;
    }
    return stray * 100 > text.size();
}

bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

struct Record {
    int line = 0;
    QStringList fields;
};

// Reads the records of delimited text one by one, counting the lines they start on.
class RecordReader {
public:
    RecordReader(QStringView text, QChar separator, int firstLine, qsizetype from)
        : text_(text), separator_(separator), at_(from), line_(firstLine),
          lastOddRun_(lastOddQuoteRun(text)) {}

    bool next(Record& record) {
        if (at_ >= text_.size())
            return false;
        record.line = line_;
        record.fields.clear();
        for (;;) {
            record.fields.append(field());
            if (at_ >= text_.size())
                return true;
            if (text_[at_] == separator_) {
                ++at_;
                continue;
            }
            skipLineEnd();
            return true;
        }
    }

private:
    // Where the last run of an odd number of quotes starts, -1 without one: a quoted field
    // is closed only if such a run comes after its opening quote, or its own run is even.
    static qsizetype lastOddQuoteRun(QStringView text) {
        qsizetype last = -1;
        for (qsizetype i = text.indexOf(quote); i >= 0 && i < text.size();
             i = text.indexOf(quote, i)) {
            qsizetype end = i;
            while (end < text.size() && text[end] == quote)
                ++end;
            if ((end - i) % 2 == 1)
                last = i;
            i = end;
        }
        return last;
    }

    bool closes(qsizetype opening) const {
        qsizetype end = opening;
        while (end < text_.size() && text_[end] == quote)
            ++end;
        return (end - opening) % 2 == 0 || lastOddRun_ > opening;
    }

    void skipLineEnd() {
        if (text_[at_] == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n')
            ++at_;
        ++at_;
        ++line_;
    }

    // Up to the separator or the line end, from the current place.
    qsizetype plainEnd() const {
        qsizetype end = at_;
        while (end < text_.size() && text_[end] != separator_ && !isLineEnd(text_[end]))
            ++end;
        return end;
    }

    void countLines(QStringView part) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] == u'\n' ||
                (part[i] == u'\r' && (i + 1 == part.size() || part[i + 1] != u'\n')))
                ++line_;
        }
    }

    QString field() {
        qsizetype opening = at_;
        while (opening < text_.size() && text_[opening] == u' ')
            ++opening;
        // A quote that nothing closes is taken as it is: it would swallow the rest of the file.
        if (opening < text_.size() && text_[opening] == quote && closes(opening))
            return quotedField(opening);
        const qsizetype end = plainEnd();
        QString value = text_.sliced(at_, end - at_).toString();
        at_ = end;
        return value;
    }

    QString quotedField(qsizetype opening) {
        QString value;
        qsizetype from = opening + 1;
        for (;;) {
            const qsizetype q = text_.indexOf(quote, from);
            const QStringView part = text_.sliced(from, q - from);
            countLines(part);
            value += part;
            if (q + 1 < text_.size() && text_[q + 1] == quote) {
                value += quote;
                from = q + 2;
                continue;
            }
            at_ = q + 1;
            break;
        }
        // Whatever follows the closing quote belongs to the field too, blanks aside.
        const qsizetype end = plainEnd();
        const QStringView rest = text_.sliced(at_, end - at_);
        if (!isBlank(rest))
            value += rest;
        at_ = end;
        return value;
    }

    QStringView text_;
    QChar separator_;
    qsizetype at_;
    int line_;
    qsizetype lastOddRun_;
};

// Blank cells at the end of a row say nothing: spreadsheet programs pad rows with them.
void dropTrailingBlank(QStringList& fields) {
    while (!fields.isEmpty() && isBlank(fields.back()))
        fields.removeLast();
}

// Separators, quotes and blanks only: a table without a single value.
bool hasNoValue(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c == quote ||
               std::find(candidateSeparators.begin(), candidateSeparators.end(), c) !=
                   candidateSeparators.end();
    });
}

// A first line "sep=;", as spreadsheet programs write and read it.
struct Declared {
    QChar separator;
    qsizetype next = 0; // where the records begin
};

Declared declaredSeparator(QStringView text) {
    const QStringView prefix = u"sep=";
    if (text.size() < prefix.size() + 1 || !text.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QChar separator = text[prefix.size()];
    qsizetype next = prefix.size() + 1;
    if (separator == quote || isLineEnd(separator) ||
        (next < text.size() && !isLineEnd(text[next])))
        return {};
    if (next < text.size() && text[next] == u'\r')
        ++next;
    if (next < text.size() && text[next] == u'\n')
        ++next;
    return {separator, next};
}

} // namespace

QString decodeStatementText(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return decodedWith(QStringDecoder::Utf16LE, bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodedWith(QStringDecoder::Utf16BE, bytes.sliced(2));
    // With the mark the text is UTF-8 even where a byte is not: those few become U+FFFD.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodedWith(QStringDecoder::Utf8, bytes.sliced(3));
    return decodeUtf8OrWindows1252(bytes).text;
}

QChar separatorOf(QStringView text) {
    QChar best;
    qsizetype bestCount = 0;
    qsizetype bestFields = 0;
    for (const QChar separator : candidateSeparators) {
        std::map<qsizetype, qsizetype> recordsByFields;
        RecordReader reader(text, separator, 1, 0);
        Record record;
        for (int seen = 0; seen < recordsLookedAt && reader.next(record);) {
            dropTrailingBlank(record.fields);
            if (record.fields.isEmpty())
                continue;
            ++seen;
            if (record.fields.size() >= 2)
                ++recordsByFields[record.fields.size()];
        }
        // The separators in the records split alike: a decimal comma splits each row of
        // amounts once, and so loses to the semicolons that split the same rows into more.
        for (const auto& [fields, records] : recordsByFields) {
            const qsizetype count = records * (fields - 1);
            if (count > bestCount || (count == bestCount && fields > bestFields)) {
                best = separator;
                bestCount = count;
                bestFields = fields;
            }
        }
    }
    return best;
}

TableReading readDelimitedTable(QByteArrayView bytes) {
    if (bytes.size() > maxStatementBytes)
        return {TableFault::TooLarge, {}};
    if (bytes.isEmpty())
        return {TableFault::Empty, {}};
    if (isBankFile(bytes))
        return {TableFault::NotATable, {}};
    const QString text = decodeStatementText(bytes);
    if (looksBinary(text))
        return {TableFault::NotATable, {}};
    if (hasNoValue(text))
        return {TableFault::Empty, {}};

    Declared declared = declaredSeparator(text);
    const int firstLine = declared.separator.isNull() ? 1 : 2;
    if (declared.separator.isNull())
        declared.separator = separatorOf(text);
    if (declared.separator.isNull())
        return {TableFault::NotATable, {}};

    TableReading reading;
    RecordReader reader(text, declared.separator, firstLine, declared.next);
    Record record;
    qsizetype cells = 0;
    while (reader.next(record)) {
        dropTrailingBlank(record.fields);
        if (record.fields.isEmpty())
            continue;
        cells += record.fields.size();
        if (cells > maxStatementCells)
            return {TableFault::TooLarge, {}};
        reading.table.rows.append({record.line, std::move(record.fields)});
    }
    if (reading.table.rows.isEmpty())
        return {TableFault::Empty, {}};
    return reading;
}

} // namespace zorb
