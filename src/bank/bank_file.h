#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>

namespace zorb {

// A bank file is a header record followed by movement records, each exactly 45 bytes
// ending in a line feed. Movement: date key (6), causale (28), amount in whole lire (10).
inline constexpr int recordLength = 45;
inline constexpr int dateKeyLength = 6;
inline constexpr int causaleLength = 28;
inline constexpr int amountLength = 10;

// The header's five count columns hold at most this many records, header included.
inline constexpr qint64 maxRecordCount = 99999;

// The header of a new file: "1     I0GO", 34 blanks and a line feed.
QByteArray newBankHeader();

// Whether record 1 carries the signature "I0GO" in columns 7 to 10.
bool isBankFile(QByteArrayView file);

// Whole records in a file of the given length, header included.
qint64 recordCount(qint64 length);

// Record n (1 = the header) of the file's bytes; empty past the end.
QByteArrayView recordAt(QByteArrayView file, qint64 n);

// The number (1 = the header) of the first whole record whose byte 45 is not a line feed, 0
// when every one ends with it. From there on the records are not where the reader and the
// writers look for them. A cut last record is not looked at.
qint64 firstBadRecord(QByteArrayView file);

// "dd/mm/yy" to the sortable key yymmdd, the year's tens digit 0-3 written A-D so that keys
// sort in time order from 1940 to 2039. An empty text gives an empty key.
QByteArray dateKeyOf(const QString& date);

// Keys compare on their unsigned bytes, so that the digits of 1940-1999 come before the
// decade letters of 2000-2039; a key that is the start of another comes first.
bool keyBefore(QByteArrayView key, QByteArrayView other);

// A key back to "dd/mm/yy"; both the letter and the digit forms of the tens are read.
QString displayDateOf(QByteArrayView key);

// The four-digit year of a key: tens above 3 are 19yy, the others 20yy.
int fullYearOf(QByteArrayView key);

// The day the key stands for; invalid when the key is not a real date.
QDate fullDateOf(QByteArrayView key);

inline constexpr qsizetype amountAt = dateKeyLength + causaleLength;

// amountOf through the general parse of a number, for any field.
double generalAmountOf(QByteArrayView record);

// Whether the amount of a whole record is written plainly, as almost every one is: a sign or
// not, up to eight digits and blanks to the line feed; and then what it is, in lire and as
// amountOf gives it (a minus zero included). Every read of the register parses every amount,
// so such a field is read eight digits at a time, with no branch on its length.
inline bool plainAmountOf(QByteArrayView record, qint64& lire, double& amount) {
    if constexpr (std::endian::native != std::endian::little)
        return false;
    if (record.size() != recordLength || record[recordLength - 1] != '\n')
        return false;
    const char* const field = record.data() + amountAt;
    const bool sign = field[0] == '-' || field[0] == '+';
    quint64 bytes;
    std::memcpy(&bytes, field + sign, 8);
    // Each byte's digit in its low half, and a high half left only where it is none.
    const quint64 values = bytes ^ 0x3030303030303030ULL;
    const quint64 notDigits =
        (((values & 0x0F0F0F0F0F0F0F0FULL) + 0x0606060606060606ULL) | values) &
        0xF0F0F0F0F0F0F0F0ULL;
    const int digits = notDigits ? std::countr_zero(notDigits) / 8 : 8;
    const int blanksFrom = int(sign) + digits;
    quint64 last8;
    std::memcpy(&last8, field + 2, 8);
    const bool blanksAfter =
        ((last8 ^ 0x2020202020202020ULL) >> (8 * std::max(blanksFrom - 2, 0))) == 0 &&
        (blanksFrom > 1 || field[1] == ' ');
    if (digits == 0 || !blanksAfter)
        return false;
    // The digits moved to the top, zeros before them, then added up in pairs, fours and eights.
    quint64 n = (values & 0x0F0F0F0F0F0F0F0FULL) << (8 * (8 - digits));
    n = n * 10 + (n >> 8);
    n = ((n & 0x000000FF000000FFULL) * 0x000F424000000064ULL +
         ((n >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL) >>
        32;
    const bool negative = field[0] == '-';
    lire = negative ? -qint64(n) : qint64(n);
    amount = negative ? -double(n) : double(n);
    return true;
}

// The amount in lire written in columns 35 to 45, blanks ignored; 0 when none is written.
inline double amountOf(QByteArrayView record) {
    qint64 lire;
    double amount;
    return plainAmountOf(record, lire, amount) ? amount : generalAmountOf(record);
}

// A movement record: the key, the causale in stored capitals cut or padded to 28 bytes, the
// amount text from column 35 padded to 10, a line feed. The caller keeps the amount within 10.
QByteArray movementRecord(QByteArrayView key, const QString& causale, const QString& amountText);

// The header with its count columns blanked and count written from column 1. A count past
// the five columns is written as maxRecordCount, the most they hold: no reader relies on it,
// the number of records always comes from the file's length.
QByteArray headerWithCount(QByteArrayView header, qint64 count);

} // namespace zorb
