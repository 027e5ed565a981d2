#include "bank/bank_file.h"

#include "platform/numeric_value.h"
#include "platform/win1252.h"

#include <string_view>

namespace zorb {

namespace {

constexpr QByteArrayView signature = "I0GO";
constexpr qsizetype signatureAt = 6;
constexpr qsizetype countWidth = 5;

// The tens digit of a year as a key letter and back. The letters keep 2000-2039 after
// 1940-1999 when keys are compared byte by byte.
constexpr char tensLetters[] = "ABCD";

// Digits and other characters come back unchanged, so keys with either form of the tens can be
// read.
char tensDigitOf(char c) {
    for (int i = 0; i < 4; ++i)
        if (c == tensLetters[i])
            return char('0' + i);
    return c;
}

} // namespace

QByteArray newBankHeader() {
    QByteArray header = "1     I0GO";
    // 45 - 1 - 10 leaves 34 blanks before the line feed.
    header += QByteArray(recordLength - 1 - header.size(), ' ');
    header += '\n';
    return header;
}

bool isBankFile(QByteArrayView file) {
    // The length is tested first because sliced must stay inside the file.
    return file.size() >= signatureAt + signature.size() &&
           file.sliced(signatureAt, signature.size()) == signature;
}

qint64 recordCount(qint64 length) {
    return length / recordLength;
}

QByteArrayView recordAt(QByteArrayView file, qint64 n) {
    const qint64 start = (n - 1) * recordLength;
    // A cut last record also gives an empty view, as its end would pass the file's.
    if (n < 1 || start + recordLength > file.size())
        return {};
    return file.sliced(start, recordLength);
}

qint64 firstBadRecord(QByteArrayView file) {
    // One byte in 45, read in place: cheap beside the copy every rewrite makes anyway.
    const char* bytes = file.data();
    // For 100 bytes this is 90, so bytes 44 and 89 are looked at; a fault at 89 gives 89 / 45 + 1
    // = 2.
    const qsizetype whole = file.size() - file.size() % recordLength;
    for (qsizetype end = recordLength - 1; end < whole; end += recordLength)
        if (bytes[end] != '\n')
            return end / recordLength + 1;
    return 0;
}

QByteArray dateKeyOf(const QString& date) {
    if (date.isEmpty())
        return {};
    const QByteArray text = toWindows1252(date);
    // "05/03/24" becomes 240305 and then C40305, while "31/12/99" stays 991231. A short text gives
    // a short key.
    QByteArray key = text.mid(6, 2) + text.mid(3, 2) + text.mid(0, 2);
    if (!key.isEmpty() && key[0] >= '0' && key[0] <= '3')
        key[0] = tensLetters[key[0] - '0'];
    return key;
}

bool keyBefore(QByteArrayView key, QByteArrayView other) {
    // string_view compares as unsigned bytes even where char is signed: 991231 comes before C40305
    // because '9' is 57 and 'C' is 67.
    return std::string_view(key.data(), std::size_t(key.size())) <
           std::string_view(other.data(), std::size_t(other.size()));
}

QString displayDateOf(QByteArrayView key) {
    char k[dateKeyLength]; // a short key reads as blanks where it ends
    for (qsizetype i = 0; i < dateKeyLength; ++i)
        k[i] = i < key.size() ? key[i] : ' ';
    const char date[8] = {k[4], k[5], '/', k[2], k[3], '/', tensDigitOf(k[0]), k[1]};
    return fromWindows1252(QByteArrayView(date, sizeof date));
}

int fullYearOf(QByteArrayView key) {
    if (key.size() < 2)
        return 0;
    const char tens = tensDigitOf(key[0]);
    // Chosen after the letter is turned back, so C4 and 24 both give 2024 and 99 gives 1999.
    const int century = tens > '3' ? 1900 : 2000;
    if (tens >= '0' && tens <= '9' && key[1] >= '0' && key[1] <= '9')
        return century + (tens - '0') * 10 + (key[1] - '0');
    const char year[2] = {tens, key[1]};
    return century + int(numericValue(QLatin1StringView(year, 2)));
}

QDate fullDateOf(QByteArrayView key) {
    if (key.size() < dateKeyLength)
        return {};
    // Only the first position may hold a letter. A day such as 31 February passes these tests and
    // is made invalid by QDate.
    for (const qsizetype i : {1, 2, 3, 4, 5})
        if (key[i] < '0' || key[i] > '9')
            return {};
    const char tens = tensDigitOf(key[0]);
    if (tens < '0' || tens > '9')
        return {};
    const auto two = [&](qsizetype at) { return (key[at] - '0') * 10 + (key[at + 1] - '0'); };
    return QDate(fullYearOf(key), two(2), two(4));
}

double generalAmountOf(QByteArrayView record) {
    // The field without its blanks, at most the 11 bytes of columns 35 to 45.
    char text[amountLength + 1];
    std::size_t size = 0;
    for (qsizetype i = amountAt; i < record.size() && size < sizeof text; ++i)
        if (record[i] != ' ')
            text[size++] = record[i];
    return numericValue(QLatin1StringView(text, qsizetype(size)));
}

QByteArray movementRecord(QByteArrayView key, const QString& causale, const QString& amountText) {
    QByteArray record = key.toByteArray().leftJustified(dateKeyLength, ' ', true);
    // Converted before padding, so that 28 counts stored bytes. The parts add up to 6 + 28 + 10 +
    // 1 = 45.
    record += toWindows1252(toUpperWindows1252(causale)).leftJustified(causaleLength, ' ', true);
    record += toWindows1252(amountText).leftJustified(amountLength, ' ', true);
    record += '\n';
    return record;
}

QByteArray headerWithCount(QByteArrayView header, qint64 count) {
    QByteArray result = header.toByteArray().leftJustified(recordLength, ' ', true);
    const QByteArray digits = QByteArray::number(qMin(count, maxRecordCount));
    // All five columns are replaced, so no digit of a longer old count remains: 12 is written as
    // "12" and three blanks.
    result.replace(0, countWidth, digits.leftJustified(countWidth, ' '));
    result[recordLength - 1] = '\n';
    return result;
}

} // namespace zorb
