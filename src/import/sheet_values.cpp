/*
 * Turns what a spreadsheet stores in its cells into text that can be read as a statement's values.
 * builtInNumberForm and numberFormOfCode give the form that sheetValueText takes to choose between
 * a date, a time and a plain number. A value that makes no usable day falls back on
 * sheetNumberText, so its number is still shown. No function keeps state between calls.
 */
#include "import/sheet_values.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace zorb {

namespace {

constexpr int maxColumn = 16384; // XFD
constexpr double secondsPerDay = 86400;

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The day of a serial's whole part, or an invalid date when it stands for none.
QDate dayOfSerial(qint64 days, bool from1904) {
    if (from1904)
        return QDate(1904, 1, 1).addDays(days);
    // Two bases step over the missing day: 59 is 28 February 1900 and 61 is 1 March.
    if (days < 1 || days == 60)
        return {};
    // The 1900 system counts a 29 February 1900 that never was.
    return days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

// Expects less than a full day, since QTime wraps round at midnight.
QString timeText(qint64 seconds) {
    return QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

NumberForm builtInNumberForm(int numFmtId) {
    if ((numFmtId >= 14 && numFmtId <= 17) || numFmtId == 22)
        return NumberForm::Date;
    if ((numFmtId >= 18 && numFmtId <= 21) || (numFmtId >= 45 && numFmtId <= 47))
        return NumberForm::Time;
    return NumberForm::Number;
}

NumberForm numberFormOfCode(QStringView formatCode) {
    bool day = false;   // d or y
    bool month = false; // m: months alone, minutes beside hours or seconds
    bool time = false;  // h or s
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i].toLower();
        if (c == u'"') {
            // A quote that is never closed swallows the rest of the code, as an open bracket does
            // below.
            const qsizetype end = formatCode.indexOf(u'"', i + 1);
            i = end < 0 ? formatCode.size() : end;
        } else if (c == u'[') {
            // Colours, conditions and locales are no part of the value; "[h]" is elapsed time.
            qsizetype end = formatCode.indexOf(u']', i + 1);
            if (end < 0)
                end = formatCode.size();
            const QStringView inside = formatCode.sliced(i + 1, end - i - 1);
            if (!inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar k) {
                    const QChar l = k.toLower();
                    return l == u'h' || l == u'm' || l == u's';
                }))
                time = true;
            i = end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // an escaped character, a space as wide as one, a fill
        } else if (c == u'd' || c == u'y') {
            day = true;
        } else if (c == u'm') {
            month = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        }
    }
    // The order settles what "m" means: "dd/mm/yyyy hh:mm" is a date because a day wins, "mm:ss" a
    // time because the seconds make it minutes, and "mmm" alone a date.
    if (day)
        return NumberForm::Date;
    if (time)
        return NumberForm::Time;
    return month ? NumberForm::Date : NumberForm::Number;
}

QString sheetNumberText(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    // What lies past the fifteenth digit is the noise of binary fractions (0.1 + 0.2).
    const double kept = QString::number(value, 'g', 15).toDouble();
    // The rounded value is written in its shortest form without an exponent, so 0.1 + 0.2 gives
    // "0.3".
    QString text = QString::number(kept, 'f', QLocale::FloatingPointShortest);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

QString sheetValueText(double value, NumberForm form, bool from1904) {
    // The bound of 3e6 lies a little above the serial of the last day of 9999 (2958465 in the 1900
    // system) and keeps the cast below in range; the year test further down draws the exact limit.
    if (form == NumberForm::Number || !std::isfinite(value) || value < 0 || value >= 3e6)
        return sheetNumberText(value);
    qint64 days = qint64(std::floor(value));
    qint64 seconds = std::llround((value - double(days)) * secondsPerDay);
    // Rounding can reach a full day: 45000.999999 gives 86400 seconds and becomes midnight of day
    // 45001.
    if (seconds >= qint64(secondsPerDay)) {
        ++days;
        seconds = 0;
    }
    // A time of one day or more goes on as a date: 1.5 in the 1900 system gives
    // "1900-01-01T12:00:00".
    if (form == NumberForm::Time && days == 0)
        return timeText(seconds);
    const QDate day = dayOfSerial(days, from1904);
    if (!day.isValid() || day.year() > 9999)
        return sheetNumberText(value);
    QString text = day.toString(Qt::ISODate);
    if (seconds > 0)
        text += u'T' + timeText(seconds);
    return text;
}

int columnOfReference(QStringView reference) {
    int column = 0;
    qsizetype letters = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        // Stopping at three letters also keeps the sum from overflowing. Letters count in base 26
        // from A = 1, so "AB" is 26 + 2 = 28, while "ZZZ" is 18278, past the last column, and
        // gives 0.
        if (++letters > 3)
            return 0;
        column = column * 26 + (u - 'A' + 1);
    }
    return column <= maxColumn ? column : 0;
}

QString unescapedSheetText(const QString& text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (int k = 2; k < 6 && hex; ++k) {
                // A character that is no hex digit gives -1, which ends the loop and leaves the
                // underscore to be copied as plain text.
                const int h = hexValue(text[i + k]);
                hex = h >= 0;
                code = code * 16 + h;
            }
            if (hex) {
                out += QChar(char16_t(code));
                // Skips the rest of the escape, and the character just written is not looked at
                // again: "_x005F_x000D_" comes out as the literal text "_x000D_", not as a
                // carriage return.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zorb
