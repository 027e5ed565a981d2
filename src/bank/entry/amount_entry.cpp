#include "bank/entry/amount_entry.h"

#include "platform/blanks.h"
#include "platform/number_format.h"
#include "platform/numeric_value.h"

#include <cmath>

namespace zorb {

namespace {

const QChar point = QLatin1Char('.');
const QChar comma = QLatin1Char(',');

bool isAmountCharacter(QChar c) {
    return c == QLatin1Char('-') || c == point || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

QString cutToBoxLength(const QString& text) {
    qsizetype length = maxAmountBoxLength;
    if (text[length - 1].isHighSurrogate())
        --length; // keep a pair whole
    return text.first(length);
}

void removeFirst(QString& text, QChar c) {
    text.remove(text.indexOf(c), 1);
}

// A final "k" stands for three zeros, then a final "m" for six.
void spellOutSuffix(QString& text) {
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
    if (s.size() > maxAmountBoxLength) {
        s = cutToBoxLength(s);
        run.messages.append(
            QStringLiteral("Importo troppo lungo, max %1 caratteri !").arg(maxAmountBoxLength));
    }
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
    if (euro)
        run.equivalent = wholeNumberText(lireOfEuro(s, lirePerEuro));
    else if (numericValue(s) != 0)
        run.equivalent = euroOfLire(s, lirePerEuro, locale);
    return run;
}

qsizetype foreignCharacterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAmountCharacter(text[i]))
            continue;
        ++count;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character
    }
    return count;
}

double lireOfEuro(QStringView euroText, double lirePerEuro) {
    return std::floor(numericValue(euroText) * lirePerEuro);
}

QString wholeNumberText(double value) {
    return QString::number(value + 0.0, 'f', 0); // + 0.0 turns -0 into 0
}

QString euroOfLire(QStringView lireText, double lirePerEuro, const QLocale& locale) {
    return formatNumber(numericValue(lireText) / lirePerEuro, QStringLiteral("###.00"), locale);
}

QString nextSignConvention(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("0");
    if (text == QLatin1String("-"))
        return QString();
    return QStringLiteral("-");
}

QString amountOfCell(const QString& cell) {
    QString amount = trimBlanks(cell);
    amount.remove(point);
    amount.replace(comma, point);
    return amount;
}

} // namespace zorb
