#include "import/mt940_statement.h"

#include "bank/entry/date_entry.h"
#include "import/statement_values.h"
#include "platform/text_encoding.h"

#include <QRegularExpression>

namespace zorb {

namespace {

// A field: its tag and its text, continuation lines joined with a line feed.
struct Field {
    QString tag;
    QString text;
    int line = 0;
};

QDate shortDate(QStringView yymmdd) {
    if (yymmdd.size() != 6)
        return {};
    for (const QChar c : yymmdd)
        if (!c.isDigit())
            return {};
    return QDate(yearOfTwoDigits(yymmdd.first(2).toInt()), yymmdd.sliced(2, 2).toInt(),
                 yymmdd.sliced(4, 2).toInt());
}

std::optional<qint64> commaCents(QStringView text) {
    // Digits and one decimal comma, nothing else: the sign is the mark before it.
    if (text.isEmpty() || text.count(u',') != 1)
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char(','))
            return std::nullopt;
    if (text.endsWith(u',')) // whole euro are written "1500,"
        return statementCents(text.toString() + QLatin1Char('0'), QLatin1Char(','));
    return statementCents(text, QLatin1Char(','));
}

std::vector<Field> fieldsOf(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("^:([0-9]{2}[A-Z]?):"));
    std::vector<Field> fields;
    int lineNumber = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        ++lineNumber;
        QStringView l = line;
        if (l.endsWith(u'\r'))
            l.chop(1);
        // The envelope of a message sent over the network: its header blocks, its end.
        if (l.startsWith(u'{')) {
            const qsizetype body = l.indexOf(u"{4:");
            if (body < 0)
                continue;
            l = l.sliced(body + 3);
            if (l.isEmpty())
                continue;
        }
        if (l.startsWith(u'-') && (l.size() == 1 || l.sliced(1).startsWith(u'}'))) {
            fields.push_back({QStringLiteral("-"), {}, lineNumber}); // a message's end
            continue;
        }
        if (const QRegularExpressionMatch m = tag.match(l); m.hasMatch()) {
            fields.push_back({m.captured(1), l.sliced(m.capturedLength()).toString(), lineNumber});
        } else if (!fields.empty() && fields.back().tag != QLatin1String("-")) {
            fields.back().text += QLatin1Char('\n');
            fields.back().text += l;
        }
    }
    return fields;
}

// The causale of an information line: the remittance subfields of a structured one (?20 to
// ?29), else its names (?32, ?33), else its text; a free one as it is, its lines joined.
QString causaleOf(const QString& info) {
    const QString flat = QString(info).remove(QLatin1Char('\n'));
    static const QRegularExpression structured(QStringLiteral("^[0-9]{3}\\?"));
    if (!structured.match(flat).hasMatch())
        return QString(info).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    QStringList remittance;
    QStringList names;
    QString text;
    for (const QStringView part : QStringView(flat).sliced(3).tokenize(u'?')) {
        if (part.size() < 2)
            continue;
        const int code = part.first(2).toInt();
        const QString value = part.sliced(2).trimmed().toString();
        if (value.isEmpty())
            continue;
        if (code >= 20 && code <= 29)
            remittance.append(value);
        else if (code == 32 || code == 33)
            names.append(value);
        else if (code == 0)
            text = value;
    }
    if (!remittance.isEmpty())
        return remittance.join(QLatin1Char(' '));
    if (!names.isEmpty())
        return names.join(QLatin1Char(' '));
    return text;
}

// A statement line: value date yymmdd, booking date mmdd or none, D C RD RC, an optional
// funds code letter, the amount, then the type and references.
StatementRow statementLine(const Field& field, const QString& currency) {
    StatementRow row;
    row.line = field.line;
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{6})([0-9]{4})?(RD|RC|D|C)([A-Z])?([0-9,]{1,15})"));
    const QString first = field.text.section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch m = form.match(first);
    const auto unreadable = [&](const QString& why) {
        row.kind = StatementRow::Kind::Error;
        row.error = why;
        return row;
    };
    if (!m.hasMatch())
        return unreadable(QStringLiteral("riga :61: illeggibile: ") + first.left(40));
    const QDate value = shortDate(m.capturedView(1));
    if (!value.isValid())
        return unreadable(QStringLiteral("data illeggibile: ") + m.captured(1));
    QDate date = value;
    if (m.capturedLength(2) > 0) {
        // The booking day is near the value day: a booking in January of a December value
        // is of the next year, one in December of a January value of the year before.
        const int month = m.capturedView(2).first(2).toInt();
        const int day = m.capturedView(2).sliced(2).toInt();
        int year = value.year();
        if (month == 1 && value.month() == 12)
            ++year;
        else if (month == 12 && value.month() == 1)
            --year;
        date = QDate(year, month, day);
        if (!date.isValid())
            return unreadable(QStringLiteral("data illeggibile: ") + m.captured(2));
    }
    const std::optional<qint64> cents = commaCents(m.capturedView(5));
    if (!cents)
        return unreadable(QStringLiteral("importo illeggibile: ") + m.captured(5));
    if (currency != QLatin1String("EUR"))
        return unreadable(QStringLiteral("valuta ") + currency);
    const QStringView mark = m.capturedView(3);
    // A reversal of a debit is money back, of a credit money out.
    const bool credit = mark == u"C" || mark == u"RD";
    row.date = date;
    row.cents = credit ? *cents : -*cents;
    return row;
}

// A balance field: C or D, yymmdd, the currency, the amount.
std::optional<StatementBalance> balanceOf(const QString& text, QString& currency) {
    static const QRegularExpression form(
        QStringLiteral("^(C|D)([0-9]{6})([A-Z]{3})([0-9,]{1,15})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    currency = m.captured(3);
    const QDate date = shortDate(m.capturedView(2));
    const std::optional<qint64> cents = commaCents(m.capturedView(4));
    if (!date.isValid() || !cents)
        return std::nullopt;
    return StatementBalance{date, m.capturedView(1) == u"D" ? -*cents : *cents};
}

} // namespace

bool isMt940Statement(QByteArrayView bytes) {
    const auto hasTag = [&](QByteArrayView tag) {
        if (bytes.startsWith(tag))
            return true;
        const QByteArray afterLine = QByteArray("\n") + tag.toByteArray();
        const QByteArray afterBody = QByteArray("{4:") + tag.toByteArray();
        return bytes.indexOf(afterLine) >= 0 || bytes.indexOf(afterBody) >= 0;
    };
    return hasTag(":20:") && hasTag(":25:");
}

StatementReading mt940StatementOf(QByteArrayView bytes) {
    StatementReading reading;
    reading.statement.layout = QStringLiteral("MT940");
    const std::vector<Field> fields = fieldsOf(decodeUtf8OrWindows1252(bytes).text);
    QString currency = QStringLiteral("EUR");
    // The last statement line of this message, for the information line after it.
    qsizetype lastLine = -1;
    for (const Field& field : fields) {
        QList<StatementRow>& rows = reading.statement.rows;
        if (field.tag == QLatin1String("20") || field.tag == QLatin1String("-")) {
            lastLine = -1;
        } else if (field.tag.startsWith(QLatin1String("60"))) {
            QString opening;
            if (balanceOf(field.text, opening))
                currency = opening;
        } else if (field.tag == QLatin1String("61")) {
            rows.append(statementLine(field, currency));
            lastLine = rows.size() - 1;
        } else if (field.tag == QLatin1String("86")) {
            // An information line after the balance is of the whole statement.
            if (lastLine >= 0 && rows[lastLine].description.isEmpty())
                rows[lastLine].description = causaleOf(field.text);
        } else if (field.tag == QLatin1String("62F")) {
            lastLine = -1;
            QString closingCurrency;
            const std::optional<StatementBalance> closing = balanceOf(field.text, closingCurrency);
            std::optional<StatementBalance>& best = reading.statement.closing;
            if (closing && closingCurrency == QLatin1String("EUR") &&
                (!best || closing->date >= best->date))
                best = closing;
        }
    }
    return reading;
}

} // namespace zorb
