#pragma once

#include <QString>

namespace zorb {

// A euro amount with its decimals completed before it is saved: 12 becomes 12.00, 12.5
// becomes 12.50, 12.50 stays and an empty text becomes ".00".
QString withEuroDecimals(const QString& text);

// The causale as it is stored: control characters (a pasted line break) as blanks, then cut
// to 28 stored bytes or filled with blanks up to them.
QString filledCausale(const QString& text);

// The amount as it is stored, always in lire: the lire text without its outer blanks, or
// the euro amount times the rate rounded down, a blank before a number that is not negative.
QString storedAmountText(const QString& boxText, bool euro, double lirePerEuro);

// What the save asks before it writes.
struct SaveQuestion {
    QString date;
    QString causale;  // as filled to 28
    QString amount;   // the amount box as shown
    QString currency; // the caption of the currency switch
    QString fileName;
    QString currentYear; // two digits
};
QString saveQuestionText(const SaveQuestion& question);

} // namespace zorb
