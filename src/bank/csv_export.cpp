#include "bank/csv_export.h"

namespace zorb {

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvText(const ExportedRegister& listed) {
    const QString end = QStringLiteral("\r\n");
    QString text =
        QStringLiteral("Data,Causale,Importo EUR,Importo lire,Saldo EUR,Saldo lire") + end;
    for (const ExportedMovement& m : listed.movements) {
        const QStringList fields = {m.date.toString(Qt::ISODate),      csvField(m.causale),
                                    centsText(euroCentsOf(m.lire)),    QString::number(m.lire),
                                    centsText(euroCentsOf(m.balance)), QString::number(m.balance)};
        text += fields.join(QLatin1Char(',')) + end;
    }
    return text;
}

} // namespace zorb
