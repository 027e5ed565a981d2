/*
 * Checks the two edits of a bank file's bytes, inserting a movement and removing one, in memory
 * and without a disk. The helpers build a file as a header record followed by movement records of
 * fixed length; the function under test returns a BankChange with the new content or with a fault.
 * Numbers need care: movement n is record n + 1 of the file, and the count in the header includes
 * the header itself.
 */
#include "bank/bank_changes.h"
#include "bank/bank_file.h"

#include "support/bank_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

QByteArray recordOf(const QString& date, const QString& causale) {
    return movementRecord(dateKeyOf(date), causale, QStringLiteral("-1000"));
}

// The causali of the file's movements in file order, and its header count.
QStringList causaliOf(const QByteArray& file) {
    QStringList causali;
    // Record 1 is the header, so the movements begin at 2. The causale takes 28 bytes from offset
    // 6 and is padded with blanks.
    for (qint64 n = 2; n <= recordCount(file.size()); ++n)
        causali.append(QString::fromLatin1(recordAt(file, n).sliced(6, 28)).trimmed());
    return causali;
}

QByteArray countOf(const QByteArray& file) {
    // The count is text in the first five bytes, set to the left and filled with blanks.
    return file.first(5);
}

TEST(MovementInsertion, FilesTheRecordInDateOrder) {
    const std::vector<Movement> file = {
        {"01/03/99", "A", "1"}, {"10/05/99", "B", "1"}, {"10/05/99", "C", "1"},
        {"31/12/99", "D", "1"}, {"01/01/09", "E", "1"}, {"31/12/09", "F", "1"},
        {"01/06/26", "G", "1"},
    };
    struct Case {
        QString date;
        QStringList order;
    };
    const Case cases[] = {
        {"01/01/93", {"NEW", "A", "B", "C", "D", "E", "F", "G"}}, // before all
        {"02/06/26", {"A", "B", "C", "D", "E", "F", "G", "NEW"}}, // after all
        {"10/05/99", {"A", "B", "C", "NEW", "D", "E", "F", "G"}}, // after its day's records
        {"09/05/99", {"A", "NEW", "B", "C", "D", "E", "F", "G"}},
        {"15/07/05", {"A", "B", "C", "D", "NEW", "E", "F", "G"}}, // 2005 after 1999
        {"15/07/12", {"A", "B", "C", "D", "E", "F", "NEW", "G"}}, // 2012 after 2009
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        // The causale goes in as new and comes out as NEW, since the record holds it in capitals.
        const BankChange change = withMovementInserted(bankFileOf(file), recordOf(c.date, "new"));
        ASSERT_EQ(change.fault, BankFault::None);
        EXPECT_EQ(causaliOf(change.content), c.order);
        // Seven movements, the new one and the header make nine.
        EXPECT_EQ(countOf(change.content), "9    ");
        EXPECT_EQ(change.content.size(), 9 * recordLength);
    }
}

TEST(MovementInsertion, TheHeaderStaysFirstWithTheRestOfItKept) {
    QByteArray header = newBankHeader();
    // The header claims 95 records while the file has two. The new count is 3, so it is taken from
    // the length of the file and not by adding one to the old text.
    header.replace(0, 5, "95   ");
    header.replace(10, 8, "RISERVAT");
    const QByteArray file = header + recordOf("01/01/99", "vecchio");
    const BankChange change = withMovementInserted(file, recordOf("01/01/93", "nuovo"));
    ASSERT_EQ(change.fault, BankFault::None);
    QByteArray expectedHeader = header;
    expectedHeader.replace(0, 5, "3    ");
    EXPECT_EQ(change.content,
              expectedHeader + recordOf("01/01/93", "nuovo") + recordOf("01/01/99", "vecchio"));
}

TEST(MovementInsertion, AHeaderAloneOrNoBytesAtAllGetTheRecordAfterTheHeader) {
    const QByteArray record = recordOf("25/12/26", "natale");
    // Empty input is treated as a new file: both cases end as the header with count 2 and the one
    // record.
    for (const QByteArray& file : {newBankHeader(), QByteArray()}) {
        const BankChange change = withMovementInserted(file, record);
        ASSERT_EQ(change.fault, BankFault::None);
        EXPECT_EQ(change.content, headerWithCount(newBankHeader(), 2) + record);
    }
}

// What the grid shows of a movement: the date and the causale in its 28 columns.
ShownMovement shown(const QString& date, const QString& causale) {
    return {date, causale.leftJustified(28)};
}

TEST(MovementRemoval, TakesOutTheNumberedMovementOnly) {
    const QByteArray file = bankFileOf({{"01/01/26", "UNO", "1"},
                                        {"02/01/26", "DUE", "1"},
                                        {"03/01/26", "TRE", "1"},
                                        {"04/01/26", "QUATTRO", "1"}});
    // The movement is named by its number and by what the grid showed of it, and both must agree
    // with the file.
    const BankChange third = withMovementRemoved(file, 3, shown("03/01/26", "TRE"));
    ASSERT_EQ(third.fault, BankFault::None);
    EXPECT_EQ(causaliOf(third.content), (QStringList{"UNO", "DUE", "QUATTRO"}));
    EXPECT_EQ(countOf(third.content), "4    ");
    // Taking out the last movement gives the same bytes as a file that never held it, the count
    // included.
    EXPECT_EQ(
        withMovementRemoved(file, 4, shown("04/01/26", "QUATTRO")).content,
        bankFileOf({{"01/01/26", "UNO", "1"}, {"02/01/26", "DUE", "1"}, {"03/01/26", "TRE", "1"}}));
    const BankChange only =
        withMovementRemoved(bankFileOf({{"01/01/26", "UNO", "1"}}), 1, shown("01/01/26", "UNO"));
    EXPECT_EQ(only.content, newBankHeader());
}

// A movement filed before it since the read has taken its number: it is the one the number
// now names, and it stays.
TEST(MovementRemoval, ANumberThatNowNamesAnotherMovementRemovesNothing) {
    const QByteArray file = bankFileOf({{"01/01/26", "NUOVO", "1"}, {"02/01/26", "DUE", "1"}});
    // Number 1 is now NUOVO of 01/01/26. Here the date and the causale differ, below just the
    // causale, and either call is refused; the last one matches in full.
    EXPECT_EQ(withMovementRemoved(file, 1, shown("02/01/26", "DUE")).fault,
              BankFault::NoSuchMovement);
    EXPECT_EQ(withMovementRemoved(file, 1, shown("01/01/26", "DUE")).fault,
              BankFault::NoSuchMovement);
    EXPECT_EQ(withMovementRemoved(file, 1, shown("01/01/26", "NUOVO")).fault, BankFault::None);
}

TEST(BankChanges, AFileThatCannotBeRewrittenAsRecordsIsRefused) {
    const QByteArray good = bankFileOf({{"01/01/26", "UNO", "1"}});
    // The limit counts the header, so a full file holds maxRecordCount - 1 movements.
    QByteArray full = headerWithCount(newBankHeader(), maxRecordCount);
    full += recordOf("01/01/26", "x").repeated(maxRecordCount - 1);
    struct Case {
        const char* what;
        QByteArray file;
        BankFault fault;
    };
    // The signature matters before the length: the few bytes are no bank file, while a file with a
    // good header and one byte too many has an incomplete record.
    const Case cases[] = {
        {"a text file", "Mario Rossi 06 1234567\r\nLuigi Bianchi 02 7654321\r\n",
         BankFault::NotBankFile},
        {"a header without its signature", QByteArray(good).replace(6, 4, "XXXX"),
         BankFault::NotBankFile},
        {"a cut record", good.chopped(1), BankFault::IncompleteRecord},
        {"a byte more", good + '\n', BankFault::IncompleteRecord},
        {"a few bytes", "1  ", BankFault::NotBankFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withMovementInserted(c.file, recordOf("02/01/26", "x")).fault, c.fault);
        EXPECT_EQ(withMovementRemoved(c.file, 1, shown("01/01/26", "UNO")).fault, c.fault);
    }
    EXPECT_EQ(withMovementInserted(full, recordOf("02/01/26", "x")).fault, BankFault::Full);
    // A full file refuses a new movement but still gives one up.
    EXPECT_EQ(withMovementRemoved(full, 1, shown("01/01/26", "X")).fault, BankFault::None);
    // The file has one movement, so 1 is the only number that exists; 0, a negative one and one
    // past the end are turned down.
    for (const qint64 number : {0, -1, 2})
        EXPECT_EQ(withMovementRemoved(good, number, shown("01/01/26", "UNO")).fault,
                  BankFault::NoSuchMovement);
    EXPECT_EQ(bankFaultText(BankFault::NotBankFile, "telefoni.txt"),
              "Il file telefoni.txt NON e' un file CC BANCA, nulla e' stato scritto !");
    EXPECT_EQ(bankFaultText(BankFault::Full, "conto"),
              "Il file conto e' pieno (99999 record), nulla e' stato scritto !");
}

// A file whose records are not 45 bytes each ending with its line feed would be cut in the
// wrong places: it is refused, naming the first record out of place, even when its length
// is a whole number of records.
TEST(BankChanges, AFileWhoseRecordsAreOutOfPlaceIsRefused) {
    const QByteArray good = bankFileOf(dailyMovements(5));
    // 45 records of 46 bytes make 2070, which is also 46 records of 45 bytes, so the length alone
    // cannot show that the cuts fall wrong.
    const QByteArray crLf = withCrLfRecords(bankFileOf(dailyMovements(44))); // 45 records
    ASSERT_EQ(crLf.size() % recordLength, 0);
    const auto withByte = [&good](qsizetype at, char byte) {
        return QByteArray(good).replace(at, 1, QByteArray(1, byte));
    };
    // Record 3 one byte short and the last one a byte longer: the length is kept.
    const QByteArray shifted =
        QByteArray(good).remove(2 * recordLength + 10, 1).insert(good.size() - 1, 'X');
    struct Case {
        const char* what;
        QByteArray file;
        BankFault fault;
        qint64 badRecord;
    };
    // Records are numbered from 1, and the header is 1. Byte 4 * 45 - 1 = 179 is the last of
    // record 4, so a blank there is reported as 4. A misplaced record is reported before a cut
    // end, and badRecord stays 0 when there is none to name.
    const Case cases[] = {
        {"CR LF records, a whole number of 45 bytes long", crLf, BankFault::BadRecord, 1},
        {"CR LF records and a cut end", crLf.chopped(7), BankFault::BadRecord, 1},
        {"the header's line feed a blank", withByte(44, ' '), BankFault::BadRecord, 1},
        {"a line feed a blank in the middle", withByte(4 * recordLength - 1, ' '),
         BankFault::BadRecord, 4},
        {"a byte lost in the middle", shifted, BankFault::BadRecord, 3},
        {"the last line feed a CR", withByte(good.size() - 1, '\r'), BankFault::BadRecord, 6},
        {"a misplaced record before a cut end", withByte(2 * recordLength - 1, ' ') + "C6",
         BankFault::BadRecord, 2},
        {"whole records and a cut end", good + "C6", BankFault::IncompleteRecord, 0},
        {"a good file", good, BankFault::None, 0},
    };
    const QByteArray saved = recordOf("02/01/26", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BankChange inserted = withMovementInserted(c.file, saved);
        const BankChange removed = withMovementRemoved(c.file, 1, shown("01/01/26", "MOVIMENTO 1"));
        for (const BankChange& change : {inserted, removed}) {
            EXPECT_EQ(change.fault, c.fault);
            EXPECT_EQ(change.badRecord, c.badRecord);
            // Content comes back just when there is no fault, so a refused change leaves nothing
            // that could be written by mistake.
            EXPECT_EQ(change.content.isEmpty(), c.fault != BankFault::None);
        }
    }
    EXPECT_EQ(bankFaultText(BankFault::BadRecord, "conto.dat", 1),
              "Il file conto.dat ha un record non valido (l'intestazione), nulla e' stato "
              "scritto !");
    // A movement by the number the register shows it with, record 13 of the file.
    EXPECT_EQ(bankFaultText(BankFault::BadRecord, "conto.dat", 13),
              "Il file conto.dat ha un record non valido (n. 12), nulla e' stato scritto !");
}

// A file longer than the header's count can say is never refused a removal, so that it can be
// made shorter; the count then says the most it can. A save into it stays refused.
TEST(MovementRemoval, AFileTooLongForTheCountIsMadeShorter) {
    const QByteArray first = recordOf("01/01/26", "primo");
    const QByteArray second = recordOf("02/01/26", "secondo");
    const QByteArray other = recordOf("03/01/26", "altro");
    struct Case {
        qint64 records; // header included
        QByteArray count;
    };
    // Removing one from 100001 leaves 100000, which does not fit in five digits, so the count
    // stops at 99999.
    const Case cases[] = {
        {99999, "99998"},
        {100000, "99999"},
        {100001, "99999"}, // 100000 left
        {100002, "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        const QByteArray header = headerWithCount(newBankHeader(), c.records);
        const QByteArray rest = other.repeated(c.records - 3);
        const QByteArray file = header + first + second + rest;
        const BankChange change = withMovementRemoved(file, 2, shown("02/01/26", "SECONDO"));
        ASSERT_EQ(change.fault, BankFault::None);
        EXPECT_EQ(countOf(change.content), c.count);
        // Compared inside EXPECT_TRUE, so a failure does not print two files of about 4.5 MB.
        // headerWithCount caps the count as well: in the last case it is given 100001 and writes
        // 99999.
        EXPECT_TRUE(change.content == headerWithCount(header, c.records - 1) + first + rest);
        // Even the shortest case, 99999 records, is already at the limit, so the insertion is
        // refused in all four.
        EXPECT_EQ(withMovementInserted(file, recordOf("04/01/26", "nuovo")).fault, BankFault::Full);
    }
}

} // namespace
} // namespace zorb::test
