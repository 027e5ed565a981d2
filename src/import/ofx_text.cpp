#include "import/ofx_text.h"

#include "platform/win1252.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace zorb {

namespace {

QByteArrayView withoutLeadingBlanks(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t' ||
                                bytes.front() == '\r' || bytes.front() == '\n'))
        bytes = bytes.sliced(1);
    return bytes;
}

// The header and the declarations before the first element are all there is to look at.
constexpr qsizetype headerBytes = 4096;

QByteArray headerValue(QByteArrayView header, const char* name) {
    const QRegularExpression field(
        QStringLiteral("(?:^|[\\r\\n])%1:([^\\r\\n]*)").arg(QLatin1String(name)));
    const QRegularExpressionMatch m = field.match(QString::fromLatin1(header));
    return m.hasMatch() ? m.captured(1).trimmed().toLatin1() : QByteArray();
}

void putNumber(QByteArray& wire, qint64 value) {
    wire += QByteArray::number(value);
    wire += '\n';
}

void putBytes(QByteArray& wire, const QByteArray& bytes) {
    putNumber(wire, bytes.size());
    wire += bytes;
}

// Reads back what put wrote, failing on anything cut or out of place.
class WireReader {
public:
    explicit WireReader(QByteArrayView wire) : rest(wire) {}
    bool failed = false;
    qint64 number() {
        const qsizetype end = rest.indexOf('\n');
        if (failed || end < 1 || end > 20) {
            failed = true;
            return 0;
        }
        bool ok = false;
        const qint64 value = rest.first(end).toLongLong(&ok);
        rest = rest.sliced(end + 1);
        failed = !ok;
        return value;
    }
    QByteArray bytes() {
        const qint64 size = number();
        if (failed || size < 0 || size > rest.size()) {
            failed = true;
            return {};
        }
        const QByteArray value = rest.first(size).toByteArray();
        rest = rest.sliced(size);
        return value;
    }
    bool atEnd() const { return rest.isEmpty(); }

private:
    QByteArrayView rest;
};

} // namespace

bool isOfxStatement(QByteArrayView bytes) {
    const QByteArrayView start = withoutLeadingBlanks(bytes);
    if (start.startsWith("OFXHEADER:"))
        return true;
    return start.startsWith("<?xml") &&
           start.first(qMin(start.size(), headerBytes)).contains("<?OFX");
}

QString ofxRefusal(QByteArrayView bytes) {
    if (bytes.contains("<!"))
        return QStringLiteral("Il file OFX contiene una dichiarazione (<!...): per sicurezza non "
                              "lo leggo !");
    return {};
}

QByteArray ofxDeclaredCharset(QByteArrayView bytes) {
    const QByteArrayView start = withoutLeadingBlanks(bytes);
    const QByteArrayView header = start.first(qMin(start.size(), headerBytes));
    if (header.startsWith("OFXHEADER:")) {
        const QByteArray encoding = headerValue(header, "ENCODING").toUpper();
        if (encoding == "UTF-8" || encoding == "UTF8")
            return "UTF-8";
        const QByteArray charset = headerValue(header, "CHARSET");
        return charset.toUpper() == "NONE" ? QByteArray() : charset;
    }
    static const QRegularExpression declared(
        QStringLiteral("<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(header));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

QString ofxText(QByteArrayView bytes, QByteArrayView charset) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return asUtf8;
    const QByteArray name = charset.toByteArray().toUpper();
    // OFX names Windows code pages by their number alone.
    if (!name.isEmpty() && name != "1252" && name != "WINDOWS-1252" && name != "UTF-8") {
        const QByteArray full = name.toInt() > 0 ? "windows-" + name : name;
        QStringDecoder declared(full.constData(), QStringDecoder::Flag::Stateless);
        if (declared.isValid()) {
            const QString text = declared.decode(bytes);
            if (!declared.hasError())
                return text;
        }
    }
    return fromWindows1252(bytes);
}

QByteArray ofxWireOf(const OfxReading& reading) {
    QByteArray wire;
    putNumber(wire, reading.parserErrors);
    putBytes(wire, reading.currency);
    putNumber(wire, reading.ledger ? 1 : 0);
    if (reading.ledger) {
        putNumber(wire, reading.ledger->date.toJulianDay());
        putNumber(wire, reading.ledger->cents);
    }
    putNumber(wire, reading.transactions.size());
    for (const OfxTransaction& t : reading.transactions) {
        putNumber(wire, t.date.isValid() ? t.date.toJulianDay() : 0);
        putNumber(wire, t.cents ? 1 : 0);
        putNumber(wire, t.cents.value_or(0));
        putBytes(wire, t.fitid);
        putBytes(wire, t.name);
        putBytes(wire, t.memo);
    }
    return wire;
}

std::optional<OfxReading> ofxReadingOfWire(QByteArrayView wire) {
    WireReader in(wire);
    OfxReading reading;
    reading.parserErrors = in.number() != 0;
    reading.currency = in.bytes();
    if (in.number() != 0) {
        const QDate date = QDate::fromJulianDay(in.number());
        reading.ledger = StatementBalance{date, in.number()};
    }
    const qint64 count = in.number();
    if (in.failed || count < 0 || count > wire.size())
        return std::nullopt;
    for (qint64 i = 0; i < count && !in.failed; ++i) {
        OfxTransaction t;
        if (const qint64 day = in.number(); day != 0)
            t.date = QDate::fromJulianDay(day);
        const bool hasCents = in.number() != 0;
        const qint64 cents = in.number();
        if (hasCents)
            t.cents = cents;
        t.fitid = in.bytes();
        t.name = in.bytes();
        t.memo = in.bytes();
        reading.transactions.append(t);
    }
    if (in.failed || !in.atEnd())
        return std::nullopt;
    return reading;
}

Statement ofxStatementOf(const OfxReading& reading, QByteArrayView charset) {
    Statement statement;
    statement.layout = QStringLiteral("OFX");
    const QString currency = ofxText(reading.currency, charset).trimmed().toUpper();
    const bool euro = currency.isEmpty() || currency == QLatin1String("EUR");
    QSet<QString> ids;
    int number = 0;
    for (const OfxTransaction& t : reading.transactions) {
        StatementRow row;
        row.line = ++number; // the parser tells no lines: the movement's place instead
        row.id = ofxText(t.fitid, charset).trimmed();
        if (!row.id.isEmpty()) {
            if (ids.contains(row.id))
                continue; // sent twice, one movement
            ids.insert(row.id);
        }
        const QString name = ofxText(t.name, charset).simplified();
        const QString memo = ofxText(t.memo, charset).simplified();
        row.description = name;
        if (!memo.isEmpty() && !name.contains(memo, Qt::CaseInsensitive))
            row.description = name.isEmpty() ? memo : name + QLatin1Char(' ') + memo;
        row.date = t.date;
        row.cents = t.cents.value_or(0);
        if (!t.date.isValid() || !t.cents || !euro) {
            row.kind = StatementRow::Kind::Error;
            row.error = !t.date.isValid() ? QStringLiteral("data mancante")
                        : !t.cents        ? QStringLiteral("importo mancante")
                                          : QStringLiteral("valuta ") + currency;
            row.cents = 0;
        }
        statement.rows.append(row);
    }
    if (euro)
        statement.closing = reading.ledger;
    if (reading.parserErrors) {
        StatementRow row;
        row.line = number + 1;
        row.kind = StatementRow::Kind::Error;
        row.error = QStringLiteral("il file OFX ha errori: puo' mancare qualche movimento");
        statement.rows.append(row);
    }
    return statement;
}

} // namespace zorb
