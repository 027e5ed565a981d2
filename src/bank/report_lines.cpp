/*
 * Composes the report's texts from values already read, with no state kept between calls. Amounts
 * come in as lire and are converted only when formatted; the columns come from padding each figure
 * on the left to a fixed width, so the widths here, the heading and the rule have to be changed
 * together.
 */
#include "bank/report_lines.h"

#include "bank/currency.h"
#include "platform/number_format.h"

#include <QRegularExpression>

namespace zorb {

AmountTexts::AmountTexts(bool euro)
    : euro_(euro), format_(euro ? QStringLiteral("###,##0.00") : QStringLiteral("###,##0")) {}

QString AmountTexts::operator()(double lire) const {
    // The division and the two-decimal pattern chosen in the constructor follow the same flag, so
    // they must stay in step.
    return format_(euro_ ? lire / lirePerEuro : lire);
}

QString amountText(double lire, bool euro) {
    return AmountTexts(euro)(lire);
}

QString ruleLine() {
    return QLatin1Char(' ') + QString(72, QLatin1Char('='));
}

QString headingLine() {
    return QStringLiteral(
        "  Num    Data             Causale               Movimento   Saldo Scalare");
}

QString titleLine(const QString& bankFileName, const QString& searchText, const QString& dateBox) {
    QString line = searchText.isEmpty() ? QStringLiteral("  Elaborazione file ") + bankFileName
                                        : QStringLiteral("  Ricerca ") + searchText.trimmed() +
                                              QStringLiteral(" su ") + bankFileName;
    if (dateBox.size() == 8)
        line += QStringLiteral(" dal ") + dateBox;
    return line;
}

QString notBankFileLine(const QString& bankFileName) {
    return QStringLiteral("   ATTENZIONE il FILE ") + bankFileName +
           QStringLiteral(" NON e' UN FILE CC BANCA !");
}

QString linePrefix(qint64 number, const QString& displayDate) {
    return alignRight(QString::number(number), 6) + QLatin1Char(' ') + displayDate;
}

QString movementLine(const QString& prefix, const QString& causale, const QString& amount,
                     const QString& balance) {
    // The causale is not padded here: the caller passes the record's fixed-length field, and that
    // keeps the amounts in line.
    return prefix + QLatin1Char(' ') + causale + alignRight(amount, 13) + alignRight(balance, 16);
}

QString separatorText(const QString& monthName, int year) {
    QString text = QStringLiteral("   ====== Mese di ");
    // The 11 is a blank, a four-digit year and the six characters of the ending. It only saves
    // reallocations; a longer year would still fit.
    text.reserve(text.size() + monthName.size() + 11);
    text += monthName;
    text += QLatin1Char(' ');
    text += QString::number(year);
    text += QLatin1String(" =====");
    return text;
}

TotalsTexts totalsTexts(double income, double outgoing, bool euro) {
    // The sum is made in lire and converted once, so the income and outgoings shown may not add up
    // to it to the last cent.
    const QString balance =
        euro ? formatNumber((income + outgoing) / lirePerEuro, QStringLiteral("###,###.00"))
             : amountText(income + outgoing, false);
    return {amountText(income, euro), amountText(outgoing, euro), balance};
}

QString totalsLine(const TotalsTexts& totals) {
    // The labels take 9, 8 and 8 characters and the figures 16 each, 73 in all, the same width as
    // ruleLine.
    return QStringLiteral("  Entrate") + alignRight(totals.income, 16) +
           QStringLiteral("  Uscite") + alignRight(totals.outgoing, 16) +
           QStringLiteral("   Saldo") + alignRight(totals.balance, 16);
}

QStringList printedLines(const QString& text) {
    // CR LF has to come first among the alternatives: otherwise "a\r\nb" would break twice and
    // give an empty line between a and b.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

QString printerFontLine(const QString& fontName, int fontSize) {
    return QStringLiteral("Font ") + fontName + QLatin1Char(' ') + QString::number(fontSize);
}

} // namespace zorb
