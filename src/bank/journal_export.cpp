#include "bank/journal_export.h"

#include "config/config_lines.h"

namespace zorb {

namespace {

const QString income = QStringLiteral("entrate");
const QString outgoing = QStringLiteral("uscite");
const QString openingAccount = QStringLiteral("patrimonio:saldo-iniziale");

// Both tools read this form alike: the commodity's name before the number, a point that
// says "no decimals" to hledger and that ledger takes as none.
QString lireText(qint64 lire) {
    return QStringLiteral("ITL ") + QString::number(lire);
}

QString withoutControls(const QString& text) {
    QString clean = text;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return clean;
}

void addPosting(QString& text, const QString& account, qint64 lire) {
    text += QStringLiteral("    ") + account + QStringLiteral("  ") + lireText(lire) +
            QLatin1Char('\n');
}

} // namespace

QString registerAccountOf(const QString& name) {
    return QStringLiteral("assets:banca:") + accountNamePart(name);
}

QString accountNameOfFile(const QString& bankFileName) {
    QString name = bankFileName.section(QLatin1Char('/'), -1);
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
        name.truncate(dot);
    return accountNamePart(name);
}

QString accountNamePart(const QString& name) {
    QString part;
    for (const QChar c : name.trimmed())
        part += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
                        c == QLatin1Char('.')
                    ? c
                    : QLatin1Char('-');
    return part.isEmpty() ? QStringLiteral("conto") : part;
}

QList<std::pair<QString, QString>> accountLinesOf(const QString& configurationText) {
    static const QLatin1String key("conto ");
    QList<std::pair<QString, QString>> lines;
    for (const QString& line : configurationLines(configurationText)) {
        if (!line.startsWith(key, Qt::CaseInsensitive))
            continue;
        const QString rest = line.sliced(key.size());
        const qsizetype equals = rest.lastIndexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString file = rest.first(equals).trimmed();
        const QString name = rest.sliced(equals + 1).trimmed();
        if (!file.isEmpty() && !name.isEmpty())
            lines.append({file, name});
    }
    return lines;
}

QString journalDescription(const QString& causale) {
    QString text = withoutControls(causale);
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    return text.trimmed();
}

QString journalText(const ExportedRegister& listed, const QString& account,
                    const QString& heading) {
    const bool opening = listed.opening && *listed.opening != 0;
    QString text;
    text += QStringLiteral("; ") + withoutControls(heading) + QLatin1Char('\n');
    text += QStringLiteral("; Importi in lire (ITL) senza decimali; -X EUR li mostra in euro "
                           "al cambio fisso.\n\n");
    text += QStringLiteral("commodity ITL\n    format ITL 1000.\n");
    text += QStringLiteral("commodity EUR\n    format EUR 1000.00\n\n");
    text += QStringLiteral("account ") + account + QStringLiteral("\n    ; type: C\n");
    text += QStringLiteral("account ") + income + QStringLiteral("\n    ; type: R\n");
    text += QStringLiteral("account ") + outgoing + QStringLiteral("\n    ; type: X\n");
    if (opening)
        text += QStringLiteral("account ") + openingAccount + QStringLiteral("\n    ; type: E\n");
    text += QStringLiteral("\nP 1940-01-01 EUR 1936.27 ITL\n");

    if (opening) {
        text += QLatin1Char('\n') + listed.openingDate.toString(Qt::ISODate) +
                QStringLiteral(" Saldo iniziale\n");
        addPosting(text, account, *listed.opening);
        addPosting(text, openingAccount, -*listed.opening);
    }
    for (const ExportedMovement& m : listed.movements) {
        const QString head = m.date.toString(Qt::ISODate) + QStringLiteral(" (") +
                             QString::number(m.number) + QStringLiteral(") ");
        if (m.lire == 0) {
            text += QStringLiteral("\n; ") + head + withoutControls(m.causale).trimmed() +
                    QLatin1Char('\n');
            continue;
        }
        text += QLatin1Char('\n') + head + journalDescription(m.causale) + QLatin1Char('\n');
        addPosting(text, account, m.lire);
        addPosting(text, m.lire > 0 ? income : outgoing, -m.lire);
    }
    return text;
}

} // namespace zorb
