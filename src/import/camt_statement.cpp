#include "import/camt_statement.h"

#include "import/statement_values.h"

#include <QXmlStreamReader>

#include <vector>

namespace zorb {

namespace {

// An element of an entry or a balance, read whole: they are small, and the rest of the file
// streams past.
struct Node {
    QString name;
    QString text;
    QString currency; // an amount's Ccy
    int line = 0;
    std::vector<Node> children;

    const Node* child(QStringView childName) const {
        for (const Node& c : children)
            if (c.name == childName)
                return &c;
        return nullptr;
    }
    // The first node down a path of names split by '/'.
    const Node* at(QStringView path) const {
        const Node* node = this;
        for (const QStringView part : path.tokenize(u'/')) {
            node = node->child(part);
            if (!node)
                return nullptr;
        }
        return node;
    }
    QString textAt(QStringView path) const {
        const Node* node = at(path);
        return node ? node->text.trimmed() : QString();
    }
};

// Deeper than any real entry: it bounds what a file of nested elements can take.
constexpr int maxDepth = 64;

bool isCamtNamespace(QStringView uri) {
    return uri.contains(u"camt.053") || uri.contains(u"camt.052");
}

QString dtdRefused() {
    return QStringLiteral("Il file dichiara una DTD: per sicurezza non lo leggo !");
}

// The element the reader stands on, with everything in it.
bool readNode(QXmlStreamReader& xml, Node& root) {
    root.name = xml.name().toString();
    root.line = int(xml.lineNumber());
    root.currency = xml.attributes().value(QLatin1String("Ccy")).toString();
    std::vector<Node*> open{&root};
    while (!open.empty()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= maxDepth) {
                xml.raiseError(QStringLiteral("elementi annidati troppo a fondo"));
                return false;
            }
            Node& c = open.back()->children.emplace_back();
            c.name = xml.name().toString();
            c.line = int(xml.lineNumber());
            c.currency = xml.attributes().value(QLatin1String("Ccy")).toString();
            open.push_back(&c);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            open.back()->text += xml.text();
            break;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return true;
}

QDate dateOf(const Node* node) {
    if (!node)
        return {};
    QString text = node->textAt(u"Dt");
    if (text.isEmpty())
        text = node->textAt(u"DtTm").left(10); // the day the time is of, as written
    return QDate::fromString(text, Qt::ISODate);
}

// Signed cents of an amount node and its credit or debit mark; nothing when unreadable.
std::optional<qint64> centsOf(const Node* amount, const QString& mark) {
    if (!amount || (mark != QLatin1String("CRDT") && mark != QLatin1String("DBIT")))
        return std::nullopt;
    const QString text = amount->text.trimmed();
    // A plain positive decimal: a sign or a comma is no amount of this format.
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('.'))
            return std::nullopt;
    const std::optional<qint64> cents = statementCents(text, QLatin1Char('.'));
    if (!cents)
        return std::nullopt;
    return mark == QLatin1String("DBIT") ? -*cents : *cents;
}

bool isEuro(const Node* amount) {
    return amount && (amount->currency.isEmpty() || amount->currency == QLatin1String("EUR"));
}

// A party's name, as the versions write it: Nm, or Pty/Nm.
QString nameOf(const Node& details, QStringView party) {
    const Node* p = details.at(QStringLiteral("RltdPties/") + party.toString());
    if (!p)
        return {};
    QString name = p->textAt(u"Nm");
    return name.isEmpty() ? p->textAt(u"Pty/Nm") : name;
}

QString remittanceOf(const Node& details) {
    QStringList lines;
    if (const Node* info = details.child(u"RmtInf"))
        for (const Node& c : info->children)
            if (c.name == QLatin1String("Ustrd") && !c.text.trimmed().isEmpty())
                lines.append(c.text.trimmed());
    return lines.join(QLatin1Char(' '));
}

// The causale of a detail: its remittance text, else the other party (the payer of a credit,
// the payee of a debit), else the text given.
QString causaleOf(const Node* details, bool credit, const QString& otherwise) {
    if (details) {
        if (QString text = remittanceOf(*details); !text.isEmpty())
            return text;
        if (QString name = nameOf(*details, credit ? u"Dbtr" : u"Cdtr"); !name.isEmpty())
            return name;
        if (QString text = details->textAt(u"AddtlTxInf"); !text.isEmpty() && otherwise.isEmpty())
            return text;
    }
    return otherwise;
}

// A detail's own amount, where the versions put it.
const Node* detailAmount(const Node& details) {
    if (const Node* amount = details.child(u"Amt"))
        return amount;
    return details.at(u"AmtDtls/TxAmt/Amt");
}

class CamtReader {
public:
    explicit CamtReader(QByteArrayView bytes)
        : xml(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

    StatementReading read() {
        reading.statement.layout = QStringLiteral("CAMT");
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                // Refused before its entities are expanded or anything it names is looked at.
                return {dtdRefused(), {}};
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (!rootSeen) {
                rootSeen = true;
                if (!isCamtNamespace(xml.namespaceUri()))
                    return {QStringLiteral("Il file XML non e' un estratto conto CAMT !"), {}};
                continue;
            }
            const bool isEntry = xml.name() == QLatin1String("Ntry");
            if (isEntry || xml.name() == QLatin1String("Bal")) {
                Node node;
                if (!readNode(xml, node))
                    break;
                if (isEntry)
                    entry(node);
                else
                    balance(node);
            }
        }
        if (xml.hasError()) {
            StatementRow row;
            row.line = int(xml.lineNumber());
            row.kind = StatementRow::Kind::Error;
            row.error = QStringLiteral("XML non valido");
            reading.statement.rows.append(row);
        }
        return std::move(reading);
    }

private:
    QXmlStreamReader xml;
    bool rootSeen = false;
    StatementReading reading;

    void add(StatementRow row) { reading.statement.rows.append(std::move(row)); }

    static StatementRow error(int line, const QString& why) {
        StatementRow row;
        row.line = line;
        row.kind = StatementRow::Kind::Error;
        row.error = why;
        return row;
    }

    void entry(const Node& n) {
        const QString mark = n.textAt(u"CdtDbtInd");
        const Node* amount = n.child(u"Amt");
        std::optional<qint64> cents = centsOf(amount, mark);
        const bool reversal = n.textAt(u"RvslInd").toLower() == QLatin1String("true");
        QString status = n.textAt(u"Sts");
        if (status.isEmpty())
            status = n.textAt(u"Sts/Cd");
        QDate date = dateOf(n.child(u"BookgDt"));
        if (!date.isValid())
            date = dateOf(n.child(u"ValDt"));

        std::vector<const Node*> details;
        if (const Node* entryDetails = n.child(u"NtryDtls"))
            for (const Node& c : entryDetails->children)
                if (c.name == QLatin1String("TxDtls"))
                    details.push_back(&c);
        const QString entryText = n.textAt(u"AddtlNtryInf");

        if (status != QLatin1String("BOOK")) {
            StatementRow row;
            row.line = n.line;
            row.kind = StatementRow::Kind::NotBooked;
            row.date = date;
            row.cents = cents.value_or(0) * (reversal ? -1 : 1);
            row.description = causaleOf(details.empty() ? nullptr : details.front(),
                                        mark == QLatin1String("CRDT"), entryText);
            return add(row);
        }
        if (mark != QLatin1String("CRDT") && mark != QLatin1String("DBIT"))
            return add(error(n.line, QStringLiteral("manca se e' un addebito o un accredito")));
        if (!cents)
            return add(error(n.line, amount ? QStringLiteral("importo illeggibile: ") +
                                                  amount->text.trimmed()
                                            : QStringLiteral("importo mancante")));
        if (!isEuro(amount))
            return add(error(n.line, QStringLiteral("valuta ") + amount->currency));
        if (!date.isValid())
            return add(error(n.line, QStringLiteral("data mancante")));

        // Split only when every detail has its amount and they come to the entry's: otherwise
        // the details are not sure to be what was booked.
        std::vector<StatementRow> split;
        if (details.size() > 1) {
            qint64 sum = 0;
            for (const Node* d : details) {
                const Node* own = detailAmount(*d);
                QString ownMark = d->textAt(u"CdtDbtInd");
                if (ownMark.isEmpty())
                    ownMark = mark;
                const std::optional<qint64> c = centsOf(own, ownMark);
                if (!c || !isEuro(own) || __builtin_add_overflow(sum, *c, &sum)) {
                    split.clear();
                    sum = 0;
                    break;
                }
                StatementRow row;
                row.line = d->line;
                row.date = date;
                row.cents = reversal ? -*c : *c;
                row.description = causaleOf(d, ownMark == QLatin1String("CRDT"), entryText);
                split.push_back(row);
            }
            if (sum != *cents)
                split.clear();
        }
        if (!split.empty()) {
            for (StatementRow& row : split)
                add(std::move(row));
            return;
        }
        StatementRow row;
        row.line = n.line;
        row.date = date;
        row.cents = reversal ? -*cents : *cents;
        row.description = causaleOf(details.empty() ? nullptr : details.front(),
                                    mark == QLatin1String("CRDT"), entryText);
        add(row);
    }

    void balance(const Node& n) {
        if (n.textAt(u"Tp/CdOrPrtry/Cd") != QLatin1String("CLBD"))
            return;
        const std::optional<qint64> cents = centsOf(n.child(u"Amt"), n.textAt(u"CdtDbtInd"));
        const QDate date = dateOf(n.child(u"Dt"));
        if (!cents || !date.isValid() || !isEuro(n.child(u"Amt")))
            return;
        std::optional<StatementBalance>& closing = reading.statement.closing;
        if (!closing || date >= closing->date)
            closing = StatementBalance{date, *cents};
    }
};

} // namespace

bool isCamtStatement(QByteArrayView bytes) {
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), bytes.size()));
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return isCamtNamespace(xml.namespaceUri());
        case QXmlStreamReader::DTD:
            // Told by what comes after it, never by expanding it: any DTD is refused later.
            return bytes.contains("camt.053") || bytes.contains("camt.052");
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

StatementReading camtStatementOf(QByteArrayView bytes) {
    return CamtReader(bytes).read();
}

} // namespace zorb
