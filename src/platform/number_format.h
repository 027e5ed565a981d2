#pragma once

#include <QLocale>
#include <QString>

namespace zorb {

// Shows a number the way a Visual Basic pattern such as "###,##0.00" asks for: '0' is a
// mandatory digit, '#' an optional one, '.' marks the decimal separator and a ',' among the
// integer placeholders groups the thousands. Separators come from the locale. Rounding is to
// the nearest, halves away from zero, on the shortest decimal form of the value, so 1.005
// with "0.00" gives 1,01.
QString formatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

// The same for many numbers in one pattern: the pattern and the locale's separators are read
// once.
class NumberFormatter {
public:
    explicit NumberFormatter(const QString& pattern, const QLocale& locale = QLocale());
    QString operator()(double value) const;

private:
    QLocale locale_;
    QString group_;
    QString point_;
    int minIntegerDigits_ = 0;
    bool grouped_ = false;
    int minDecimals_ = 0;
    int maxDecimals_ = 0;
};

// "@@@@@@"-style: blanks on the left up to width; a longer text stays whole.
QString alignRight(const QString& text, int width);

} // namespace zorb
