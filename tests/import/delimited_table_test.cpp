/*
 * Feeds literal bytes to the reader of separated text and checks the numbered rows of cells that
 * come out. Cases pair the bytes with a table built by tableOf; expectTables runs them through
 * readDelimitedTable, requiring no fault and equal rows. Decoding and the choice of separator are
 * also tested alone, through decodeStatementText and separatorOf. Refused input is checked by its
 * TableFault. The tests share no state, so their order doesn't matter.
 */
#include "import/delimited_table.h"

#include "bank/bank_file.h"
#include "import/statement_files.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

using test::tableOf;

// One input and the rows it has to give. A row pairs the line it starts on with its cells, so a
// wrong line number fails too.
struct Case {
    const char* what;
    QByteArray bytes;
    Table table;
};

void expectTables(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableReading reading = readDelimitedTable(c.bytes);
        EXPECT_EQ(reading.fault, TableFault::None);
        EXPECT_EQ(reading.table.rows, c.table.rows);
    }
}

// Bytes with NULs among them, all of them.
template <std::size_t n> QByteArray bytesOf(const char (&literal)[n]) {
    // The array's length counts the NUL that ends the literal, hence n - 1. Without a length,
    // QByteArray would stop at the first NUL inside.
    return QByteArray(literal, qsizetype(n - 1));
}

// Gives the byte order mark, then two bytes for each 16-bit unit: U+20AC becomes 20 AC in big
// endian and AC 20 in little endian. The bytes are appended with a length of 1 because the high
// byte of a Latin letter is 0.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// A quote opens a field only at its start, blanks aside; in PAG "POS" BAR the quotes are plain
// text. Blank cells at a row's end are dropped even when quoted, while one in the middle stays, so
// later columns don't shift. A quote nothing closes is an ordinary character: taken as an opening
// one, it would swallow the rows below.
TEST(DelimitedTable, QuotedFieldsHoldSeparatorsAndDoubledQuotes) {
    expectTables({
        {"plain", "Data;Importo\n01/02/2026;-12,50\n",
         tableOf({{1, {"Data", "Importo"}}, {2, {"01/02/2026", "-12,50"}}})},
        {"a separator in quotes", "\"a;b\";c\n", tableOf({{1, {"a;b", "c"}}})},
        {"doubled quotes", "\"dice \"\"ciao\"\"\";x\n", tableOf({{1, {"dice \"ciao\"", "x"}}})},
        {"only a doubled quote", "\"\"\"\";x\n", tableOf({{1, {"\"", "x"}}})},
        {"empty and quoted", "\"\";x;\"\"\n", tableOf({{1, {"", "x"}}})},
        {"a quote inside a plain field", "PAG \"POS\" BAR;x\n",
         tableOf({{1, {"PAG \"POS\" BAR", "x"}}})},
        {"text after the closing quote", "\"12\"34;x\n", tableOf({{1, {"1234", "x"}}})},
        {"blanks around the quotes", " \"a;b\" ;c\n", tableOf({{1, {"a;b", "c"}}})},
        {"blank cells kept in the middle, dropped at the end", "a; ;b; ;\"  \"\n",
         tableOf({{1, {"a", " ", "b"}}})},
        {"a quote nothing closes", "\"aperto;x\nb;c\n",
         tableOf({{1, {"\"aperto", "x"}}, {2, {"b", "c"}}})},
        {"a quote closed far below", "\"a;x\nb;c\nd\";e\n", tableOf({{1, {"a;x\nb;c\nd", "e"}}})},
    });
}

TEST(DelimitedTable, ARowIsNumberedByTheLineItStartsOn) {
    expectTables({
        {"a line break in quotes", "a;\"riga uno\nriga due\";b\nc;d\n",
         tableOf({{1, {"a", "riga uno\nriga due", "b"}}, {3, {"c", "d"}}})},
        {"CR LF in quotes", "a;\"x\r\ny\"\r\nc;d",
         tableOf({{1, {"a", "x\r\ny"}}, {3, {"c", "d"}}})},
        {"a lone CR in quotes", "\"x\ry\";b\nc;d", tableOf({{1, {"x\ry", "b"}}, {3, {"c", "d"}}})},
        {"two breaks in quotes, a blank line after", "\"1\n2\n3\";b\n\nc;d\n",
         tableOf({{1, {"1\n2\n3", "b"}}, {5, {"c", "d"}}})},
        {"CR ends", "a;b\rc;d\r", tableOf({{1, {"a", "b"}}, {2, {"c", "d"}}})},
        {"every end, the last line open", "a;b\r\nc;d\ne;f\rg;h",
         tableOf({{1, {"a", "b"}}, {2, {"c", "d"}}, {3, {"e", "f"}}, {4, {"g", "h"}}})},
        {"blank lines", "a;b\n\n \n\r\nc;d\n", tableOf({{1, {"a", "b"}}, {5, {"c", "d"}}})},
    });
}

TEST(DelimitedTable, TheSeparatorIsFoundFromTheFile) {
    expectTables({
        {"semicolons, commas for decimals",
         "Data;Descrizione;Importo\n01/02/2026;Spesa, varie;-12,50\n02/02/2026;Bar;-1,20\n",
         tableOf({{1, {"Data", "Descrizione", "Importo"}},
                  {2, {"01/02/2026", "Spesa, varie", "-12,50"}},
                  {3, {"02/02/2026", "Bar", "-1,20"}}})},
        {"commas, a semicolon in quotes",
         "Date,Description,Amount\n2026-02-01,\"Bar; caffe\",-3.00\n2026-02-02,Pane,-1.10\n",
         tableOf({{1, {"Date", "Description", "Amount"}},
                  {2, {"2026-02-01", "Bar; caffe", "-3.00"}},
                  {3, {"2026-02-02", "Pane", "-1.10"}}})},
        {"tabs", "Data\tCausale\tImporto\n01/02\tBar, caffe\t-1,5\n",
         tableOf({{1, {"Data", "Causale", "Importo"}}, {2, {"01/02", "Bar, caffe", "-1,5"}}})},
        {"a preamble; two columns whose decimals tie with commas",
         "Estratto conto\nConto 123, filiale 4\n\nData;Importo\n01/02/2026;1,00\n"
         "02/02/2026;2,00\n",
         tableOf({{1, {"Estratto conto"}},
                  {2, {"Conto 123, filiale 4"}},
                  {4, {"Data", "Importo"}},
                  {5, {"01/02/2026", "1,00"}},
                  {6, {"02/02/2026", "2,00"}}})},
        {"named on the first line", "sep=,\na;b,c\nd;e,f\n",
         tableOf({{2, {"a;b", "c"}}, {3, {"d;e", "f"}}})},
    });
}

TEST(DelimitedTable, SeparatorsCountOnlyOutsideQuotes) {
    struct SeparatorCase {
        const char* text;
        QChar separator;
    };
    // A null QChar means no separator, also when the candidates stand only inside quotes. In the
    // Saldo case commas are on three lines and semicolons on two, yet the semicolon is expected,
    // with two on each of its lines.
    const SeparatorCase cases[] = {
        {"a;b;c\n1;2;3\n", u';'},
        {"a,b,c\n1,2,3\n", u','},
        {"a\tb\n1\t2\n", u'\t'},
        {"\"a;b;c\",d\n\"1;2;3\",e\n", u','},
        {"\"x\ty\";z\n\"1\t2\";3\n", u';'},
        {"a,b;c\n", u';'}, // a tie: semicolons first
        // A decimal comma splits each line once, the balances above the header too.
        {"Saldo: 1,00\nSaldo: 2,00\nData;Causale;Importo\n01/03;BAR;-1,50\n", u';'},
        {"solo una colonna\nseconda riga\n", QChar()},
        {"\"a;b\"\n\"c,d\"\n", QChar()},
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(separatorOf(QString::fromLatin1(c.text)), c.separator);
    }
}

TEST(DelimitedTable, AFileSavedAgainByASpreadsheetProgramReadsTheSame) {
    const QByteArray plain = "Estratto conto n. 12\n"
                             "Data;Descrizione;Importo;Note\n"
                             "01/02/2026;SPESA SUPERMERCATO;-45,10\n"
                             "\n"
                             "02/02/2026;STIPENDIO;1500,00;febbraio\n";
    // The third row has three cells under a header of four: short rows aren't padded, so users of
    // a table can't rely on equal lengths.
    const Table table = tableOf({{1, {"Estratto conto n. 12"}},
                                 {2, {"Data", "Descrizione", "Importo", "Note"}},
                                 {3, {"01/02/2026", "SPESA SUPERMERCATO", "-45,10"}},
                                 {5, {"02/02/2026", "STIPENDIO", "1500,00", "febbraio"}}});
    expectTables({
        {"as the bank wrote it", plain, table},
        {"every field quoted, rows padded, CR LF",
         "\"Estratto conto n. 12\";;;\r\n"
         "\"Data\";\"Descrizione\";\"Importo\";\"Note\"\r\n"
         "\"01/02/2026\";\"SPESA SUPERMERCATO\";\"-45,10\";\r\n"
         ";;;\r\n"
         "\"02/02/2026\";\"STIPENDIO\";\"1500,00\";\"febbraio\"\r\n",
         table},
        {"text quoted, empty cells quoted too",
         "\"Estratto conto n. 12\";\"\";\"\";\"\"\n"
         "\"Data\";\"Descrizione\";\"Importo\";\"Note\"\n"
         "01/02/2026;\"SPESA SUPERMERCATO\";-45,10;\"\"\n"
         "\"\";\"\";\"\";\"\"\n"
         "02/02/2026;\"STIPENDIO\";1500,00;\"febbraio\"\n",
         table},
        {"a separator after every field",
         "Estratto conto n. 12;\n"
         "Data;Descrizione;Importo;Note;\n"
         "01/02/2026;SPESA SUPERMERCATO;-45,10;;\n"
         "\n"
         "02/02/2026;STIPENDIO;1500,00;febbraio;",
         table},
    });
}

// The characters tell the encodings apart: 0xE0 before a semicolon isn't valid UTF-8, and 0x80 is
// the euro sign in Windows-1252 but a control character in Latin-1.
TEST(DelimitedTable, TheEncodingIsFoundFromTheBytes) {
    const QString text = QStringLiteral(u"Citt\u00E0;Importo \u20AC\nBar citt\u00E0;1,00\n");
    const Table table =
        tableOf({{1, {QStringLiteral(u"Citt\u00E0"), QStringLiteral(u"Importo \u20AC")}},
                 {2, {QStringLiteral(u"Bar citt\u00E0"), "1,00"}}});
    expectTables({
        {"UTF-8", text.toUtf8(), table},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), table},
        {"Windows-1252", "Citt\xE0;Importo \x80\nBar citt\xE0;1,00\n", table},
        {"UTF-16 LE with its mark", utf16(text, false), table},
        {"UTF-16 BE with its mark", utf16(text, true), table},
    });
}

// Without a mark, one invalid byte makes the whole text Windows-1252: C3 A8 E8 gives three
// characters, the valid pair being read as two. After a UTF-8 mark the same bytes give U+00E8 and
// a replacement character.
TEST(DelimitedTable, DecodingByMarkThenUtf8ThenWindows1252) {
    struct DecodeCase {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // The UTF-16 LE literal is in two pieces because a hex escape takes in every hex digit after
    // it, and the letter a is one.
    const DecodeCase cases[] = {
        {"ASCII", "a;b", "a;b"},
        {"UTF-8", "caff\xC3\xA8", QStringLiteral(u"caff\u00E8")},
        {"invalid UTF-8 is Windows-1252", "caff\xE8 \x80", QStringLiteral(u"caff\u00E8 \u20AC")},
        {"valid, then not", "\xC3\xA8\xE8", QStringLiteral(u"\u00C3\u00A8\u00E8")},
        {"a UTF-8 mark keeps UTF-8 for a stray byte", "\xEF\xBB\xBF\xC3\xA8\xE8",
         QStringLiteral(u"\u00E8\uFFFD")},
        {"UTF-16 LE",
         bytesOf("\xFF\xFE"
                 "a\0\xE8\0"),
         QStringLiteral(u"a\u00E8")},
        {"UTF-16 BE", bytesOf("\xFE\xFF\0a\0\xE8"), QStringLiteral(u"a\u00E8")},
        {"a mark alone", "\xEF\xBB\xBF", ""},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeStatementText(c.bytes), c.text);
    }
}

TEST(DelimitedTable, WhatIsNoTableOrNothingAtAll) {
    const QByteArray png = bytesOf("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0"
                                   "\x90\x91h6\0\0\0\x0CIDATx\x9C"
                                   "c`\xF8\xCF\0\0\x03\x01\x01\0;,");
    // Each added row has a separator, so a missing one can't be the reason for the refusal: 160 of
    // the 224 bytes are control characters. The next input has one in 208 bytes and must still be
    // read.
    QByteArray controls = "a;b\n";
    for (int i = 0; i < 20; ++i)
        controls += "x;\x01\x02\x03\x04\x05\x06\x07\x0E\n";
    QByteArray fewControls = "a;b\x01\n";
    fewControls += QByteArray(200, 'x') + ";y\n";
    const QByteArray key = dateKeyOf(QStringLiteral("01/02/26"));
    // The causali hold semicolons and commas, so a separator could be found in these records. They
    // must be refused all the same, or a register would pass for a statement.
    const QByteArray bankFile =
        newBankHeader() + movementRecord(key, QStringLiteral("SPESA; CASA, VARIE"), "-12000") +
        movementRecord(key, QStringLiteral("BAR; CAFFE, 2"), "-3000");
    struct FaultCase {
        const char* what;
        QByteArray bytes;
        TableFault fault;
    };
    const FaultCase cases[] = {
        {"PNG bytes", png, TableFault::NotATable},
        {"a bank register with separators in its causali", bankFile, TableFault::NotATable},
        {"text with no separator", "solo una colonna\nseconda riga\n", TableFault::NotATable},
        {"control characters everywhere", controls, TableFault::NotATable},
        {"a NUL", bytesOf("a;b\n\0;c\n"), TableFault::NotATable},
        {"one control character is still text", fewControls, TableFault::None},
        {"no bytes", "", TableFault::Empty},
        {"blank lines", "\r\n\n   \n\t\n", TableFault::Empty},
        {"a mark alone", "\xEF\xBB\xBF", TableFault::Empty},
        {"a separator named, no rows", "sep=;\n", TableFault::Empty},
        {"nothing but separators", ";;;\n;;\n", TableFault::Empty},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TableReading reading = readDelimitedTable(c.bytes);
        EXPECT_EQ(reading.fault, c.fault);
        if (c.fault != TableFault::None)
            EXPECT_TRUE(reading.table.rows.isEmpty());
        else
            EXPECT_FALSE(reading.table.rows.isEmpty());
    }
}

TEST(DelimitedTable, ATableOfTooManyCellsIsTooLarge) {
    QByteArray line;
    // Two bytes a cell, for one cell more than the limit, which the <= of the loop adds. The line
    // ends in a separator, and the empty cell after the last one doesn't count towards the limit.
    line.reserve(2 * (maxStatementCells + 1));
    for (qsizetype i = 0; i <= maxStatementCells; ++i)
        line += "x;";
    EXPECT_EQ(readDelimitedTable(line).fault, TableFault::TooLarge);
    line.chop(2); // one cell fewer: at the limit
    const TableReading reading = readDelimitedTable(line);
    EXPECT_EQ(reading.fault, TableFault::None);
    ASSERT_EQ(reading.table.rows.size(), 1);
    EXPECT_EQ(reading.table.rows[0].cells.size(), maxStatementCells);
}

} // namespace
} // namespace zorb
