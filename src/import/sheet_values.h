#pragma once

#include <QString>
#include <QStringView>

namespace zorb {

// How a spreadsheet cell's number format shows its number.
enum class NumberForm { Number, Date, Time };

// The built-in formats: 14-17 and 22 show a day, 18-21 and 45-47 a time of day.
NumberForm builtInNumberForm(int numFmtId);

// A format code of the workbook's own: a date when it shows a day, month or year outside
// quoted text, escaped characters and [bracketed] parts; a time when it shows only hours,
// minutes or seconds; otherwise a number.
NumberForm numberFormOfCode(QStringView formatCode);

// A number as a statement's cell gives it: a point for decimals, no exponent, no digit past
// the fifteen significant ones a spreadsheet keeps ("-12.5", "1234.56", "0.0000001").
QString sheetNumberText(double value);

// A cell's number in its form. A date is an ISO day ("2023-03-15"), with "T10:30:00" when it
// has a time; a time below one day is "10:30:00". Serials count days from 1900-01-01 = 1 with
// the 29 February 1900 that never was (60), or from 1904-01-01 = 0; a number that is no real
// day (that one, 0 as a date, negative, past 9999) keeps its number text.
QString sheetValueText(double value, NumberForm form, bool from1904);

// The column of a cell reference: "A7" is 1, "XFD1" 16384; 0 when it names none.
int columnOfReference(QStringView reference);

// A sheet's text with its escaped characters back: "_x000D_" is a carriage return,
// "_x005F_" the underscore itself.
QString unescapedSheetText(const QString& text);

} // namespace zorb
