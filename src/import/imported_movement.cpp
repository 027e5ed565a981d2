/*
 * Turns a statement row into a register movement record, or into the reason it cannot be one. The
 * date and the amount are checked against what the record can hold, and the first that does not
 * fit ends the work with its error.
 */
#include "import/imported_movement.h"

#include "bank/bank_file.h"
#include "bank/entry/save_record.h"

#include <QRegularExpression>

#include <algorithm>

namespace zorb {

QString causaleOfDescription(const QString& description) {
    // A letter and its accent written apart, as some programs write them, are the one
    // letter the register can hold.
    QString text = description.normalized(QString::NormalizationForm_C).simplified();
    static const QRegularExpression reference(QStringLiteral(R"(^[0-9][0-9.,/-]*(?: |$))"));
    if (const QRegularExpressionMatch m = reference.match(text); m.hasMatch()) {
        const QString rest = text.sliced(m.capturedLength()).trimmed();
        // Only digits count, not separators: "12/03/2024 SPESA" has 8 and stays whole,
        // "0012345678/90 BONIFICO" has 12 and becomes "BONIFICO". A text that is nothing but the
        // number is kept.
        const qsizetype digits = std::count_if(m.capturedView().begin(), m.capturedView().end(),
                                               [](QChar c) { return c.isDigit(); });
        if (digits >= 10 && !rest.isEmpty())
            text = rest;
    }
    return filledCausale(text);
}

QString euroBoxText(qint64 cents) {
    // The sign is written apart because -5 / 100 is 0 and would lose it; -5 cents give "-0.05".
    const qint64 size = cents < 0 ? -cents : cents;
    const QString text = QStringLiteral("%1%2.%3")
                             .arg(cents < 0 ? QStringLiteral("-") : QString())
                             .arg(size / 100)
                             .arg(size % 100, 2, 10, QLatin1Char('0'));
    return withEuroDecimals(text);
}

ImportedMovement importedMovement(const StatementRow& row, double rate) {
    if (row.kind == StatementRow::Kind::Error)
        return {{}, row.error};
    if (!row.date.isValid())
        return {{}, QStringLiteral("data mancante")};
    // The key is made from a two-digit year, so it is read back and compared: 2045 would return as
    // 1945 and is refused.
    const QByteArray key = dateKeyOf(row.date.toString(QStringLiteral("dd/MM/yy")));
    if (fullDateOf(key) != row.date)
        return {{},
                QStringLiteral("data fuori dagli anni 1940-2039: ") +
                    row.date.toString(QStringLiteral("dd/MM/yyyy"))};
    const QString amount = storedAmountText(euroBoxText(row.cents), true, rate);
    if (amount.size() > amountLength)
        return {{}, QStringLiteral("importo troppo grande")};
    return {movementRecord(key, causaleOfDescription(row.description), amount), {}};
}

} // namespace zorb
