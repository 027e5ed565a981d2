#include "bank/report_lines.h"

#include "bank/currency.h"
#include "platform/number_format.h"

namespace zorb {

namespace {

QString inCurrency(double lire, bool euro, const QString& euroPattern) {
    return euro ? formatNumber(lire / lirePerEuro, euroPattern)
                : formatNumber(lire, QStringLiteral("###,##0"));
}

} // namespace

QString amountText(double lire, bool euro) {
    return inCurrency(lire, euro, QStringLiteral("###,##0.00"));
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
    return prefix + QLatin1Char(' ') + causale + alignRight(amount, 13) + alignRight(balance, 16);
}

QString separatorText(const QString& monthName, int year) {
    return QStringLiteral("   ====== Mese di ") + monthName + QLatin1Char(' ') +
           QString::number(year) + QStringLiteral(" =====");
}

TotalsTexts totalsTexts(double income, double outgoing, bool euro) {
    return {amountText(income, euro), amountText(outgoing, euro),
            inCurrency(income + outgoing, euro, QStringLiteral("###,###.00"))};
}

QString totalsLine(const TotalsTexts& totals) {
    return QStringLiteral("  Entrate") + alignRight(totals.income, 16) +
           QStringLiteral("  Uscite") + alignRight(totals.outgoing, 16) +
           QStringLiteral("   Saldo") + alignRight(totals.balance, 16);
}

} // namespace zorb
