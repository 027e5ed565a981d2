/*
 * Checks that the bytes of a file become text and turn back into the same bytes. Bytes that are
 * valid UTF-8 throughout are read as that, with or without a mark in front, and anything else is
 * read whole as Windows-1252. One table starts from bytes and one from text, and each makes the
 * round trip; the last asks canEncode which texts an encoding can hold.
 */
#include "platform/text_encoding.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb {

// Found by the test framework next to the type, so that a failure names the encoding.
static void PrintTo(TextEncoding encoding, std::ostream* out) {
    // There is no default, so a compiler can warn when an encoding is added without a name here.
    switch (encoding) {
    case TextEncoding::Utf8:
        *out << "UTF-8";
        break;
    case TextEncoding::Utf8WithBom:
        *out << "UTF-8 with BOM";
        break;
    case TextEncoding::Windows1252:
        *out << "Windows-1252";
        break;
    }
}

namespace test {
namespace {

// Both letters of this name have a form in either encoding, while none of the Cyrillic ones below
// has one in Windows-1252.
const QString accented = QStringLiteral(u"c\u00F6nto\u00E9.dat");
const QString cyrillic = QStringLiteral(u"\u0441\u0447\u0451\u0442.dat");

TEST(TextEncoding, ValidUtf8IsUtf8AndAnythingElseWindows1252AndTheBytesComeBack) {
    struct Case {
        const char* what;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    // One invalid sequence decides for the whole text. C3 A8 alone would be one letter, but with a
    // lone E8 after it all three bytes are read as Windows-1252 and give three characters. In the
    // same way a mark before invalid bytes is not taken off but becomes three letters. Only one
    // mark is taken off: a second one stays in the text as U+FEFF. The text with a NUL needs its
    // length of 7, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"nothing", "", TextEncoding::Utf8, ""},
        {"ASCII", "*conto.dat\r\n", TextEncoding::Utf8, "*conto.dat\r\n"},
        {"ASCII with a NUL", QByteArray("*co\0nto", 7), TextEncoding::Utf8,
         QString::fromLatin1("*co\0nto", 7)},
        {"accented", "c\xC3\xB6nto\xC3\xA9.dat", TextEncoding::Utf8, accented},
        {"Cyrillic", "\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat", TextEncoding::Utf8, cyrillic},
        {"outside the BMP", "\xF0\x9F\x98\x80", TextEncoding::Utf8, QStringLiteral(u"\U0001F600")},
        {"U+FFFD itself", "\xEF\xBF\xBD", TextEncoding::Utf8, QStringLiteral(u"\uFFFD")},
        {"a mark in front", "\xEF\xBB\xBF*conto.dat", TextEncoding::Utf8WithBom, "*conto.dat"},
        {"a mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8WithBom, ""},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF*a", TextEncoding::Utf8WithBom,
         QStringLiteral(u"\uFEFF*a")},
        {"a mark inside", "*a\xEF\xBB\xBF", TextEncoding::Utf8, QStringLiteral(u"*a\uFEFF")},
        {"Windows-1252 letters", "c\xF6nto\xE9.dat", TextEncoding::Windows1252, accented},
        {"the euro sign", "\x80uro", TextEncoding::Windows1252, QStringLiteral(u"\u20ACuro")},
        {"a cut sequence", "caff\xC3", TextEncoding::Windows1252, QStringLiteral(u"caff\u00C3")},
        {"a lone continuation", "\xA8", TextEncoding::Windows1252, QStringLiteral(u"\u00A8")},
        {"an overlong slash", "\xC0\xAF", TextEncoding::Windows1252,
         QStringLiteral(u"\u00C0\u00AF")},
        {"an encoded surrogate", "\xED\xA0\x80", TextEncoding::Windows1252,
         QStringLiteral(u"\u00ED\u00A0\u20AC")},
        {"past U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Windows1252,
         QStringLiteral(u"\u00F4\u0090\u20AC\u20AC")},
        {"valid, then not", "\xC3\xA8\xE8", TextEncoding::Windows1252,
         QStringLiteral(u"\u00C3\u00A8\u00E8")},
        {"a mark before invalid bytes", "\xEF\xBB\xBF\xE8", TextEncoding::Windows1252,
         QStringLiteral(u"\u00EF\u00BB\u00BF\u00E8")},
    };
    for (const Case& c : cases) {
        const DecodedText got = decodeUtf8OrWindows1252(c.bytes);
        EXPECT_EQ(got.encoding, c.encoding) << c.what;
        EXPECT_EQ(got.text, c.text) << c.what;
        // Whatever was decoded must be encodable again, also bytes such as 0x90 that Windows-1252
        // gives no character and that come out as the control of the same number.
        EXPECT_TRUE(canEncode(got.text, got.encoding)) << c.what;
        EXPECT_EQ(encodeText(got.text, got.encoding), c.bytes) << c.what;
    }
}

TEST(TextEncoding, ATextIsWrittenInItsEncodingAndReadBackTheSame) {
    struct Case {
        const char* what;
        QString text;
        TextEncoding encoding;
        QByteArray bytes;
        TextEncoding readAs; // the encoding those bytes are then read in
    };
    // In the mojibake row U+00C3 U+00A8 would be the bytes C3 A8 in Windows-1252, which read back
    // as the single letter U+00E8; so the text is written in UTF-8 as C3 83 C2 A8. The literal
    // with the mark is split because a c right after \xBF would be taken as one more hex digit.
    const Case cases[] = {
        {"accented in UTF-8", accented, TextEncoding::Utf8, "c\xC3\xB6nto\xC3\xA9.dat",
         TextEncoding::Utf8},
        {"accented with a mark", accented, TextEncoding::Utf8WithBom,
         "\xEF\xBB\xBF"
         "c\xC3\xB6nto\xC3\xA9.dat",
         TextEncoding::Utf8WithBom},
        {"accented in Windows-1252", accented, TextEncoding::Windows1252, "c\xF6nto\xE9.dat",
         TextEncoding::Windows1252},
        {"Cyrillic in UTF-8", cyrillic, TextEncoding::Utf8, "\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat",
         TextEncoding::Utf8},
        {"ASCII in Windows-1252 is the same bytes", "*conto.dat", TextEncoding::Windows1252,
         "*conto.dat", TextEncoding::Utf8},
        // Windows-1252 bytes that would read as UTF-8 as another text: UTF-8 keeps the text.
        {"mojibake in Windows-1252", QStringLiteral(u"\u00C3\u00A8"), TextEncoding::Windows1252,
         "\xC3\x83\xC2\xA8", TextEncoding::Utf8},
        // A text beginning with the mark's character: a mark of the file goes before it.
        {"a leading mark character", QStringLiteral(u"\uFEFF*a"), TextEncoding::Utf8,
         "\xEF\xBB\xBF\xEF\xBB\xBF*a", TextEncoding::Utf8WithBom},
        {"C1 controls in Windows-1252", QStringLiteral(u"\u0081\u009D"), TextEncoding::Windows1252,
         "\x81\x9D", TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(canEncode(c.text, c.encoding)) << c.what;
        const QByteArray bytes = encodeText(c.text, c.encoding);
        EXPECT_EQ(bytes, c.bytes) << c.what;
        // The encoding read back may differ from the one asked for, as with plain ASCII, but the
        // text may not.
        const DecodedText back = decodeUtf8OrWindows1252(bytes);
        EXPECT_EQ(back.text, c.text) << c.what;
        EXPECT_EQ(back.encoding, c.readAs) << c.what;
    }
}

TEST(TextEncoding, WindowsTwelveFiftyTwoLacksMostLettersAndUtf8OnlyLoneSurrogates) {
    struct Case {
        QString text;
        bool inWindows1252;
        bool inUtf8;
    };
    // The second row's characters are outside Latin-1 but have places in the 0x80-0x9F block. The
    // lone surrogate is half of a pair and no character by itself, so neither encoding has a form
    // for it.
    const Case cases[] = {
        {accented, true, true},
        {QStringLiteral(u"\u20AC \u0160 \u0178"), true, true},
        {cyrillic, false, true},
        {QStringLiteral(u"\u0100"), false, true},
        {QStringLiteral(u"\u0080"), false, true}, // 0x80 is the euro sign, not this control
        {QStringLiteral(u"\U0001F600"), false, true},
        {QString(QChar(0xD83D)), false, false},
        {QString(), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canEncode(c.text, TextEncoding::Windows1252), c.inWindows1252)
            << c.text.toStdString();
        EXPECT_EQ(canEncode(c.text, TextEncoding::Utf8), c.inUtf8) << c.text.toStdString();
        EXPECT_EQ(canEncode(c.text, TextEncoding::Utf8WithBom), c.inUtf8) << c.text.toStdString();
    }
    // Without a form, today's '?' (what comments of a Windows-1252 file still get).
    EXPECT_EQ(encodeText(cyrillic, TextEncoding::Windows1252), "????.dat");
}

} // namespace
} // namespace test
} // namespace zorb
