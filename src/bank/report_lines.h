#pragma once

#include "platform/number_format.h"

#include <QString>
#include <QStringList>

namespace zorb {

// The fixed-width lines a register read composes, one per grid row, for the printer.
// Amounts come in lire and are shown in lire or, when euro is set, in euro.

// An amount or a balance as the movement rows show it.
QString amountText(double lire, bool euro);

// The same for every row of a read, the pattern read once.
class AmountTexts {
public:
    explicit AmountTexts(bool euro);
    QString operator()(double lire) const;

private:
    bool euro_;
    NumberFormatter format_;
};

QString ruleLine();
QString headingLine();

// "  Elaborazione file NAME", or for a search "  Ricerca TEXT su NAME", then " dal DATE"
// when the date box holds exactly eight characters.
QString titleLine(const QString& bankFileName, const QString& searchText, const QString& dateBox);

QString notBankFileLine(const QString& bankFileName);

// The movement number right-aligned in 6, a blank and the date.
QString linePrefix(qint64 number, const QString& displayDate);

QString movementLine(const QString& prefix, const QString& causale, const QString& amount,
                     const QString& balance);

// "   ====== Mese di Gennaio 2026 =====".
QString separatorText(const QString& monthName, int year);

// The three figures of the totals line; in euro the balance drops the zero before the comma.
struct TotalsTexts {
    QString income;
    QString outgoing;
    QString balance;
};
TotalsTexts totalsTexts(double income, double outgoing, bool euro);
QString totalsLine(const TotalsTexts& totals);

// The printed lines of a report line or a text: each line break (CR LF, a lone CR or LF)
// begins a new one, so a text ending with a break ends with an empty line.
QStringList printedLines(const QString& text);

// "Font courier new 12": the printer's font as the print questions name it.
QString printerFontLine(const QString& fontName, int fontSize);

} // namespace zorb
