#include "import/statement_values.h"

#include "bank/entry/date_entry.h"

#include <QRegularExpression>

namespace zorb {

namespace {

bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

QStringView trimmed(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

int yearOf(QStringView digits) {
    const int year = digits.toInt();
    if (digits.size() == 4)
        return year;
    return yearOfTwoDigits(year);
}

// A day the calendar lacks, such as 31/02/2026, gives no date instead of rolling over into March.
std::optional<QDate> dateOf(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A time after the date is allowed and ignored: the register keeps days.
const QString timeSuffix = QStringLiteral(
    R"((?:(?:T|\s+)\d{1,2}[:.]\d{2}(?:[:.]\d{2}(?:[.,]\d+)?)?(?:Z|[+-]\d{2}:?\d{2})?)?)");

std::optional<QDate> isoDate(QStringView text) {
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2}))") +
                                        timeSuffix + QLatin1Char('$'));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return dateOf(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
}

std::optional<QDate> dayFirstDate(QStringView text) {
    // The \2 asks for the same separator twice, so "12/03-2026" does not match. It also makes the
    // separator a capture, which is why the month is number 3 and the year number 4.
    static const QRegularExpression dayFirst(
        QStringLiteral(R"(^(\d{1,2})([/.-])(\d{1,2})\2(\d{4}|\d{2}))") + timeSuffix +
        QLatin1Char('$'));
    const QRegularExpressionMatch m = dayFirst.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return dateOf(yearOf(m.capturedView(4)), m.capturedView(3).toInt(), m.capturedView(1).toInt());
}

// Spreadsheets count days from 1899-12-30 for every serial past 60, the day the 1900 leap
// bug puts in; no statement reaches back to then.
std::optional<QDate> serialDate(QStringView text) {
    static const QRegularExpression serial(QStringLiteral(R"(^(\d{5})(?:\.\d+)?$)"));
    const QRegularExpressionMatch m = serial.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The fraction is the time of day and is dropped: "46378.5" counts 46378 days and gives
    // 2026-12-22.
    const int days = m.capturedView(1).toInt();
    // Both bounds are included and stand for 1954-10-03 and 2119-01-11; a five-digit number
    // outside them is not taken for a date.
    if (days < 20000 || days > 80000)
        return std::nullopt;
    return QDate(1899, 12, 30).addDays(days);
}

struct DatePattern {
    QRegularExpression regex;
    // 0 means not seen yet. It cannot clash with a real capture, since a regex numbers its groups
    // from 1.
    int day = 0, month = 0, year = 0; // capture numbers
};

// "dd/mm/yyyy" (or the Italian "gg/mm/aaaa") as a pattern; none unless day, month and year
// each appear once.
std::optional<DatePattern> patternOf(const QString& format) {
    DatePattern p;
    QString regex = QStringLiteral("^");
    int capture = 0;
    // Walks the format by runs of one letter, upper and lower case alike: "dd/mm/yyyy" splits into
    // dd, /, mm, /, yyyy and becomes ^(\d{1,2})/(\d{1,2})/(\d{4}).
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        int* field = nullptr;
        QString digits;
        if (c == QLatin1Char('d') || c == QLatin1Char('g')) {
            field = &p.day;
            digits = QStringLiteral(R"((\d{1,2}))");
        } else if (c == QLatin1Char('m')) {
            field = &p.month;
            digits = QStringLiteral(R"((\d{1,2}))");
        } else if (c == QLatin1Char('y') || c == QLatin1Char('a')) {
            field = &p.year;
            if (run != 2 && run != 4)
                return std::nullopt;
            digits = run == 4 ? QStringLiteral(R"((\d{4}))") : QStringLiteral(R"((\d{2}))");
        }
        if (field) {
            // A field met a second time refuses the format. "dd/mm/yyyy hh:mm" fails here, because
            // its minutes read as a second month.
            if (*field != 0 || run > 4 || (field != &p.year && run > 2))
                return std::nullopt;
            *field = ++capture;
            regex += digits;
        } else {
            // Escaped, so that the dots of "gg.mm.aa" match dots only. Letters that name no field
            // are literal text too.
            regex += QRegularExpression::escape(format.mid(i, run));
        }
        i += run;
    }
    if (p.day == 0 || p.month == 0 || p.year == 0)
        return std::nullopt;
    // The groups in timeSuffix capture nothing, so the numbers stored in p stay right.
    p.regex = QRegularExpression(regex + timeSuffix + QLatin1Char('$'));
    return p;
}

std::optional<QDate> formattedDate(QStringView text, const QString& format) {
    // The pattern is built anew on each call. A format that patternOf refuses gives no date, just
    // like a cell that does not match.
    const std::optional<DatePattern> p = patternOf(format);
    if (!p)
        return std::nullopt;
    const QRegularExpressionMatch m = p->regex.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return dateOf(yearOf(m.capturedView(p->year)), m.capturedView(p->month).toInt(),
                  m.capturedView(p->day).toInt());
}

// The currency written around an amount, which is euro: the caller has checked it.
QStringView withoutEuro(QStringView text) {
    // Goes round until a pass removes nothing, as marks and blanks can alternate: "€ 12,50 EUR"
    // loses both marks in the first pass and the blanks they leave in the second. The result is
    // therefore always trimmed.
    for (bool again = true; again;) {
        again = false;
        text = trimmed(text);
        for (const QStringView mark : {QStringView(u"EUR"), QStringView(u"\u20AC")}) {
            if (text.startsWith(mark, Qt::CaseInsensitive)) {
                text = text.sliced(mark.size());
                again = true;
            } else if (text.endsWith(mark, Qt::CaseInsensitive)) {
                text.chop(mark.size());
                again = true;
            }
        }
    }
    return text;
}

bool isMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// Whether the whole part's separators stand every three digits from the right.
bool groupsByThousands(QStringView whole, QChar grouping) {
    const QList<QStringView> groups = whole.split(grouping);
    // Without a separator the whole part may have any length, or be empty as in ",50".
    if (groups.size() == 1)
        return true;
    // The first group needs one to three digits: "1.234" passes, ".234" and "1234.567" do not.
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

// Expects digits only in both parts, since the sum takes each character as one; statementCents
// makes sure of that.
std::optional<qint64> centsOf(QStringView whole, QStringView decimals) {
    // Thirteen digits make less than 10^15 cents, well within a qint64.
    if (whole.size() > 13) // beyond any euro amount: refused before it overflows
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar c : whole)
        cents = cents * 10 + (c.unicode() - '0');
    cents *= 100;
    if (decimals.size() > 2) {
        // A spreadsheet's double written in full: its tail must be rounding noise.
        const QStringView tail = decimals.sliced(2);
        // The tail is what follows the second decimal. "0.30000000000000004" has a tail of zeros
        // ending in 4 and gives 30 cents; "12.345" has the tail "5" and is refused, as rounding it
        // would invent an amount.
        const bool zeros = tail.count(QLatin1Char('0')) == tail.size();
        const bool nearZero = tail.size() >= 6 && tail.startsWith(QLatin1String("00000"));
        const bool nearOne = tail.size() >= 6 && tail.startsWith(QLatin1String("99999"));
        if (!zeros && !nearZero && !nearOne)
            return std::nullopt;
        // Added to the total and not to the two decimals, so that it carries: "0.99999999" is 99
        // cents plus 1, which makes 100.
        if (nearOne)
            cents += 1;
        decimals = decimals.first(2);
    }
    // A single decimal counts tenths: the 5 of "12,5" is 50 cents.
    if (!decimals.isEmpty())
        cents += decimals.toInt() * (decimals.size() == 1 ? 10 : 1);
    return cents;
}

} // namespace

// Asks the same patternOf that formattedDate uses, so the two cannot disagree. An empty format is
// none here, though statementDate takes it as no format given.
bool isDateFormat(const QString& format) {
    return patternOf(format).has_value();
}

std::optional<QDate> statementDate(QStringView text, const QString& format) {
    text = trimmed(text);
    if (text.isEmpty())
        return std::nullopt;
    // The format goes first because it can contradict the day-first reading: 03/12/2026 is 12
    // March under "mm/dd/yyyy" and 3 December without it. A cell the format cannot read still goes
    // on to the forms below.
    if (!format.isEmpty())
        if (std::optional<QDate> date = formattedDate(text, format))
            return date;
    // The order of these three does not matter: they need a separator after one or two digits, a
    // hyphen after four, or five digits in a row, so no text fits two of them.
    if (std::optional<QDate> date = dayFirstDate(text))
        return date;
    if (std::optional<QDate> date = isoDate(text))
        return date;
    return serialDate(text);
}

std::optional<qint64> statementCents(QStringView text, QChar decimalPoint) {
    text = withoutEuro(text);
    bool negative = false;
    // One sign is taken, the leading one first; a second, as in "-12-", stays in the text and the
    // pattern below refuses it. The marks are stripped again because one may stand between sign
    // and number, as in "-€ 12,50".
    if (!text.isEmpty() && (isMinus(text.front()) || text.front() == QLatin1Char('+'))) {
        negative = isMinus(text.front());
        text = withoutEuro(text.sliced(1));
    } else if (!text.isEmpty() && (isMinus(text.back()) || text.back() == QLatin1Char('+'))) {
        negative = isMinus(text.back());
        text = withoutEuro(text.first(text.size() - 1));
    }
    // Requires a digit at the end, so "12," is refused, as are blanks within the number.
    static const QRegularExpression number(QStringLiteral(R"(^[0-9.,]*[0-9]$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;

    const qsizetype last =
        qMax(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    QStringView whole = text;
    QStringView decimals;
    QChar grouping;
    if (!decimalPoint.isNull()) {
        grouping = decimalPoint == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        const qsizetype point = text.indexOf(decimalPoint);
        if (point >= 0) {
            // A second decimal point, or a grouping mark after it, contradicts the choice given:
            // "1,234.56" with a decimal comma is refused, not guessed at.
            if (text.lastIndexOf(decimalPoint) != point || text.indexOf(grouping, point) >= 0)
                return std::nullopt;
            whole = text.first(point);
            decimals = text.sliced(point + 1);
        }
    } else if (last >= 0) {
        const QChar separator = text[last];
        const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        const qsizetype after = text.size() - last - 1;
        const bool repeated = text.count(separator) > 1;
        // "1.234" and "1.234.567" have only groups. "1.234,56" ends in two digits after a comma,
        // so the comma is the decimal point and the dot groups. "1,234.567.890" repeats its last
        // separator beside another one and is refused.
        if (repeated || (after == 3 && !text.contains(other))) {
            if (text.contains(other))
                return std::nullopt;
            grouping = separator;
        } else {
            grouping = other;
            whole = text.first(last);
            decimals = text.sliced(last + 1);
        }
    }
    // Checked before the separators are removed, while their places can still be seen: "1.23.45"
    // fails here instead of becoming 12345.
    if (!groupsByThousands(whole, grouping))
        return std::nullopt;
    QString digits = whole.toString();
    if (!grouping.isNull())
        digits.remove(grouping);
    if (digits.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    const std::optional<qint64> cents = centsOf(digits, decimals);
    if (!cents)
        return std::nullopt;
    return negative ? -*cents : *cents;
}

} // namespace zorb
