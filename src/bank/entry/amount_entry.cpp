/*
 * Holds the rules for typed amounts, free of the window and of any state. cleanAmountText does one
 * round and returns the new text, the messages to show and perhaps the equivalent in the other
 * currency; its caller repeats the round while the text changes. The other functions judge, count
 * or convert single texts.
 */
#include "bank/entry/amount_entry.h"

#include "platform/blanks.h"
#include "platform/number_format.h"
#include "platform/numeric_value.h"
#include "platform/win1252.h"

#include <algorithm>
#include <cmath>

namespace zorb {

namespace {

const QChar point = QLatin1Char('.');
const QChar comma = QLatin1Char(',');

bool isAmountCharacter(QChar c) {
    return c == QLatin1Char('-') || c == point || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// The character must be present; both callers test with contains first.
void removeFirst(QString& text, QChar c) {
    text.remove(text.indexOf(c), 1);
}

// A final "k" stands for three zeros, then a final "m" for six.
void spellOutSuffix(QString& text) {
    // "2k" becomes 2000 and "3M" becomes 3000000.
    if (text.endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        text.replace(text.size() - 1, 1, QStringLiteral("000"));
    if (text.endsWith(QLatin1Char('m'), Qt::CaseInsensitive))
        text.replace(text.size() - 1, 1, QStringLiteral("000000"));
}

} // namespace

AmountCleaning cleanAmountText(const QString& text, bool euro, double lirePerEuro,
                               const QLocale& locale) {
    AmountCleaning run{text, {}, std::nullopt};
    QString& s = run.text;
    if (windows1252Length(s) > maxAmountBoxLength) {
        s = windows1252Left(s, maxAmountBoxLength);
        run.messages.append(
            QStringLiteral("Importo troppo lungo, max %1 caratteri !").arg(maxAmountBoxLength));
    }
    // A round corrects one separator of a kind: "12,5" becomes "12.5" in euro, and in lire "1.000"
    // becomes "1000". Any left wait for the next round.
    if (euro && s.contains(comma)) {
        run.messages.append(QStringLiteral("In EURO Usa il punto NON la virgola !"));
        s[s.indexOf(comma)] = point;
    }
    if (!euro && s.contains(point)) {
        run.messages.append(QStringLiteral("Il punto non e' consentito su lire !"));
        removeFirst(s, point);
    }
    if (!euro && s.contains(comma)) {
        run.messages.append(QStringLiteral("La virgola non e' consentita su lire !"));
        removeFirst(s, comma);
    }
    spellOutSuffix(s);
    // In euro there is an equivalent even for 0; in lire an empty text or a lone "-" gives none.
    if (euro)
        run.equivalent = wholeNumberText(lireOfEuro(s, lirePerEuro));
    else if (numericValue(s) != 0)
        run.equivalent = euroOfLire(s, lirePerEuro, locale);
    return run;
}

bool amountTextPasses(QStringView text) {
    // A single character passes whatever it is, so "0" does, but "00" does not.
    return text.size() <= 1 || numericValue(text) != 0;
}

qsizetype foreignCharacterCount(QStringView text) {
    // Amount characters are single code units, so the rest are the characters left over.
    return windows1252Length(text) - std::count_if(text.begin(), text.end(), isAmountCharacter);
}

double lireOfEuro(QStringView euroText, double lirePerEuro) {
    // Rounded down to whole lire: 10.5 euro make 20330.835 and give 20330, while -10.5 gives
    // -20331.
    return std::floor(numericValue(euroText) * lirePerEuro);
}

QString wholeNumberText(double value) {
    return QString::number(value + 0.0, 'f', 0); // + 0.0 turns -0 into 0
}

QString euroOfLire(QStringView lireText, double lirePerEuro, const QLocale& locale) {
    // 10000 lire at 1936.27 are about 5.1646 euro, shown with two decimals. The rate must not be
    // 0.
    return formatNumber(numericValue(lireText) / lirePerEuro, QStringLiteral("###.00"), locale);
}

QString nextSignConvention(const QString& text) {
    // An empty text goes to "0", then "-", then empty again; any other text, such as "1200", is
    // replaced by "-".
    if (text.isEmpty())
        return QStringLiteral("0");
    if (text == QLatin1String("-"))
        return QString();
    return QStringLiteral("-");
}

QString amountOfCell(const QString& cell) {
    QString amount = trimBlanks(cell);
    // The points go before the comma is turned: "1.234,56" becomes "1234,56" and then "1234.56".
    // The other way round the decimal point would be removed too, leaving 123456.
    amount.remove(point);
    amount.replace(comma, point);
    return amount;
}

} // namespace zorb
