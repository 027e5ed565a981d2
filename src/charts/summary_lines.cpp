#include "charts/summary_lines.h"

#include "bank/report_lines.h"
#include "platform/number_format.h"

namespace zorb {

QStringList summaryCells(const SummaryRow& row, bool euro) {
    const AmountTexts shown(euro);
    return {row.label, shown(row.sums.income), shown(row.sums.outgoing), shown(row.sums.balance()),
            shown(row.closingBalance)};
}

QString shareText(double part, double whole) {
    const double share = whole != 0 ? 100 * part / whole : 0;
    return formatNumber(share, QStringLiteral("##0.0")) + QLatin1Char('%');
}

QStringList groupCells(const SpendingGroup& group, double totalOutgoing, bool euro) {
    return {group.words, QString::number(group.count), amountText(group.outgoing, euro),
            shareText(group.outgoing, totalOutgoing)};
}

QString summaryHeadingLine() {
    return summaryLine({QStringLiteral("Periodo"), QStringLiteral("Entrate"),
                        QStringLiteral("Uscite"), QStringLiteral("Netto"),
                        QStringLiteral("Saldo")});
}

QString summaryLine(const QStringList& cells) {
    QString line = QStringLiteral("  ") + cells.value(0).leftJustified(18);
    for (int c = 1; c < 5; ++c)
        line += alignRight(cells.value(c), 13);
    return line;
}

QString summaryExportText(const QString& title, const QList<QStringList>& rows) {
    QString text = title + QLatin1String("\t\r\n");
    for (const QStringList& cells : rows) {
        for (const QString& cell : cells)
            text += cell + QLatin1Char('\t');
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace zorb
