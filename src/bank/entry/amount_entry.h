#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorb {

// Characters; longer than any amount with its separators. A longer paste is cut, so that
// cleaning it and reporting its foreign characters one by one stays short.
inline constexpr qsizetype maxAmountBoxLength = 20;

// One run of the amount box's cleaning: at most one separator of each kind that does not
// belong to the currency taken out (lire) or made a point (euro), each with its message;
// a final "k" or "m" spelled out as zeros; the equivalent in the other currency. The box
// runs it again on the text it returns until the text stays, so it always converges.
struct AmountCleaning {
    QString text;
    QStringList messages;
    std::optional<QString> equivalent; // none keeps the caption as it is
};
AmountCleaning cleanAmountText(const QString& text, bool euro, double lirePerEuro,
                               const QLocale& locale = QLocale());

// The save's check of the amount: empty, a single character or a nonzero number.
bool amountTextPasses(QStringView text);

// How many characters of the text an amount may not hold ("-.0123456789" are the allowed ones).
qsizetype foreignCharacterCount(QStringView text);

// Euro to whole lire: the largest whole number not above value x rate.
double lireOfEuro(QStringView euroText, double lirePerEuro);
// A whole number in plain digits, "-" before negatives, no grouping.
QString wholeNumberText(double value);
// Lire to euro with two decimals, the locale's separator and no digit before it under 1.
QString euroOfLire(QStringView lireText, double lirePerEuro, const QLocale& locale = QLocale());

// The "x" button on a box without a point: an amount, then "-", then empty, then "0", then "-".
QString nextSignConvention(const QString& text);

// An amount or balance cell of the register as amount box text: "." dropped, "," as the point.
QString amountOfCell(const QString& cell);

} // namespace zorb
