/*
 * Prepares the pieces of a movement for the save: box texts completed for display, the amount in
 * its stored form and the question to confirm. The functions keep no state.
 */
#include "bank/entry/save_record.h"

#include "bank/bank_file.h"
#include "bank/entry/amount_entry.h"
#include "platform/blanks.h"
#include "platform/win1252.h"

namespace zorb {

QString withEuroDecimals(const QString& text) {
    if (!text.contains(QLatin1Char('.')))
        return text + QStringLiteral(".00");
    // The length test guards the index: ".5" skips it and gets its zero below.
    if (text.size() > 2 && text.at(text.size() - 3) == QLatin1Char('.'))
        return text;
    return text + QLatin1Char('0');
}

QString filledCausale(const QString& text) {
    QString causale = text;
    for (QChar& c : causale)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    causale = windows1252Left(causale, causaleLength);
    // The cut comes first, so the count cannot be negative: a causale of 10 bytes gets 18 blanks.
    return causale + QString(causaleLength - windows1252Length(causale), QLatin1Char(' '));
}

QString storedAmountText(const QString& boxText, bool euro, double lirePerEuro) {
    if (!euro)
        return trimBlanks(boxText);
    const double lire = lireOfEuro(boxText, lirePerEuro);
    const QString digits = wholeNumberText(lire);
    // The blank stands where the minus would: at a rate of 2000, 12.50 gives " 25000" and -12.50
    // gives "-25000".
    return lire < 0 ? digits : QLatin1Char(' ') + digits;
}

QString saveQuestionText(const SaveQuestion& q) {
    const QString crLf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Sei Sicuro di voler SALVARE il Seguente Record ") + crLf +
                   q.date + QStringLiteral("  ") + q.causale + q.amount + crLf +
                   QStringLiteral("in  ") + q.currency.toUpper() + QStringLiteral("  Nel file ") +
                   q.fileName + QStringLiteral(" ?");
    // In "25/12/99" this is "99"; another year only adds a warning, the save can still go on.
    const QString year = q.date.mid(6, 2);
    if (year != q.currentYear)
        text += crLf + crLf + QStringLiteral(" ATTENZIONE ! Controlla l'anno ! ") + year +
                QStringLiteral(" ?") + crLf;
    return text;
}

} // namespace zorb
