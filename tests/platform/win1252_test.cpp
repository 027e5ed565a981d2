/*
 * Checks the conversion between Windows-1252 bytes and text, and the helpers that measure, cut and
 * capitalise a text by what will be stored. The rule behind them is one byte for one character,
 * where a surrogate pair counts as one and a character without a form becomes one question mark.
 */
#include "platform/win1252.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(Win1252, EveryByteRoundTripsAndLatin1StaysItself) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = fromWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // From 0x80 to 0x9F the bytes do not all keep their number as characters, so the next test
        // lists them one by one.
        if (b < 0x80 || b >= 0xA0) {
            EXPECT_EQ(text[b].unicode(), b) << "byte " << b;
        }
    }
    EXPECT_EQ(toWindows1252(text), bytes);
}

TEST(Win1252, HighBlockMapsBothWays) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    // Five bytes of the block, 81, 8D, 8F, 90 and 9D, have no character of their own and stand for
    // the control of the same number, so that no byte is lost.
    const Case cases[] = {
        {0x80, u'€'},   {0x81, 0x0081}, {0x82, u'‚'},      {0x83, u'ƒ'},   {0x84, u'„'},
        {0x85, u'…'},   {0x86, u'†'},   {0x87, u'‡'},      {0x88, u'ˆ'},   {0x89, u'‰'},
        {0x8A, u'Š'},   {0x8B, u'‹'},   {0x8C, u'Œ'},      {0x8D, 0x008D}, {0x8E, u'Ž'},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, u'‘'},      {0x92, u'’'},   {0x93, u'“'},
        {0x94, u'”'},   {0x95, u'•'},   {0x96, u'–'},      {0x97, u'—'},   {0x98, u'˜'},
        {0x99, u'™'},   {0x9A, u'š'},   {0x9B, u'›'},      {0x9C, u'œ'},   {0x9D, 0x009D},
        {0x9E, u'ž'},   {0x9F, u'Ÿ'},   {0xA0, u'\u00A0'}, {0xE0, u'à'},   {0xFF, u'ÿ'},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, char(c.byte));
        const QString character(QChar(c.character));
        EXPECT_EQ(fromWindows1252(byte), character) << "byte " << int(c.byte);
        EXPECT_EQ(toWindows1252(character), byte) << "byte " << int(c.byte);
    }
}

TEST(Win1252, CharactersWithoutAFormBecomeOneQuestionMark) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral(u"Ā"), "?"},
        {QStringLiteral(u"a中b"), "a?b"},
        {QStringLiteral(u"x😀y"), "x?y"},       // a surrogate pair is one character
        {QString(QChar(0xD83D)) + u'z', "?z"}, // a lone surrogate
        {QString(QChar(0x0080)), "?"},         // 0x80 is the euro sign, not this control
        {QString(QChar(0x0082)), "?"},
        {QStringLiteral(u"5 € – “ok”"), "5 \x80 \x96 \x93ok\x94"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(Win1252, UpperCaseOnTextReencodes) {
    // ÿ š œ ž have their capitals in the 0x80-0x9F block, the others in Latin-1.
    const QString text = fromWindows1252("\xE0\xE8\xEC\xF2\xF9\xFF\x9A\x9C\x9E");
    // The distance to the capital is not fixed: E0 goes to C0, but FF goes to 9F. Hence the change
    // is made on the text, not on the bytes.
    EXPECT_EQ(toWindows1252(text.toUpper()), QByteArray("\xC0\xC8\xCC\xD2\xD9\x9F\x8A\x8C\x8E"));
}

TEST(Win1252, StoredLengthAndCutCountOnePerCharacter) {
    struct Case {
        QString text;
        qsizetype length;
        QString firstTwo;
    };
    // Three emoji are six UTF-16 units but count as 3, and a cut at 2 keeps four units, never half
    // a pair.
    const Case cases[] = {
        {QStringLiteral(u"abc"), 3, QStringLiteral(u"ab")},
        {QStringLiteral(u"x😀y"), 3, QStringLiteral(u"x😀")},
        {QStringLiteral(u"😀😀😀"), 3, QStringLiteral(u"😀😀")},
        {QStringLiteral(u"e\u0301z"), 3, QStringLiteral(u"e\u0301")}, // the accent is stored as '?'
        {QString(QChar(0xD83D)) + u'z', 2, QString(QChar(0xD83D)) + u'z'},
        {QStringLiteral(u"ω"), 1, QStringLiteral(u"ω")},
        {QString(), 0, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windows1252Length(c.text), c.length) << c.text.toStdString();
        EXPECT_EQ(toWindows1252(c.text).size(), c.length) << c.text.toStdString();
        EXPECT_EQ(windows1252Left(c.text, 2), c.firstTwo) << c.text.toStdString();
    }
}

TEST(Win1252, CapitalsForStorageNeverBecomeQuestionMarks) {
    // Ordinary capitals would turn µ into a Greek letter without a form here and ß into two
    // letters, so these stay as they are, and so does ω.
    EXPECT_EQ(toUpperWindows1252(QStringLiteral(u"bmt àèìòù ÿ œ š ž µ ß ω 😀")),
              QStringLiteral(u"BMT ÀÈÌÒÙ Ÿ Œ Š Ž µ ß ω 😀"));
}

} // namespace
} // namespace zorb
