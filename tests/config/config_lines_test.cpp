/*
 * Takes zorb.cfg from bytes to a Configuration and the editor's text back to bytes. The bytes are
 * decoded as UTF-8 or else as Windows-1252, then split into lines that take effect in file order;
 * the start of a line picks its meaning, and a line of no known kind changes nothing. Names pile
 * up in two lists, while a later serial or dial line replaces an earlier one. On the way back the
 * text is written in a given encoding, and name lines that could not be kept are found separately.
 */
#include "config/config_lines.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// Applies one line to a Configuration fresh from its defaults, so whatever a test finds set came
// from that line.
Configuration ofLine(const QString& line) {
    Configuration configuration;
    applyConfigurationLine(configuration, line);
    return configuration;
}

TEST(ConfigLines, NameLinesKeepEverythingAfterThePrefixFromThreeCharactersOn) {
    struct Case {
        QString line;
        QStringList bank;
        QStringList text;
    };
    // The first character alone picks the list and is taken off once: "*>x" is the bank file ">x",
    // not a notebook. The length is counted after the prefix, so "*a" falls short of two and "*ab"
    // passes.
    const Case cases[] = {
        {"*cc.dat", {"cc.dat"}, {}},
        {">telefoni.txt", {}, {"telefoni.txt"}},
        {"*", {}, {}},
        {"*a", {}, {}}, // a single-character name is ignored
        {">a", {}, {}},
        {"*ab", {"ab"}, {}}, // two characters make a name
        {">ab", {}, {"ab"}},
        {"*  cc.dat  ", {"  cc.dat  "}, {}}, // blanks after the prefix are kept
        {"*C:\\BANCA\\CC.DAT", {"C:\\BANCA\\CC.DAT"}, {}},
        {"**x", {"*x"}, {}},
        {"*>x", {">x"}, {}},
        {">*x", {}, {"*x"}},
        {" *cc.dat", {}, {}}, // a leading blank makes a comment
        {"\t>note.txt", {}, {}},
        {"cc.dat", {}, {}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const Configuration got = ofLine(c.line);
        EXPECT_EQ(got.bankFiles, c.bank) << c.line.toStdString();
        EXPECT_EQ(got.textFiles, c.text) << c.line.toStdString();
    }
}

TEST(ConfigLines, SwitchesLookAtTheSecondCharacterOnly) {
    struct Case {
        QString line;
        bool euro;
        bool textMode;
    };
    // Text after the second character has no effect: "%10" switches like "%1". "# 1" has a blank
    // in second place and "#l" a letter, so both leave the switch off.
    const Case cases[] = {
        {"#1", true, false},  {"%1", false, true},   {"#1 parti in euro", true, false},
        {"%10", false, true}, {"#0", false, false},  {"%0", false, false},
        {"#", false, false},  {"%", false, false},   {"# 1", false, false},
        {"#l", false, false}, {" #1", false, false}, {"1#", false, false},
    };
    for (const Case& c : cases) {
        const Configuration got = ofLine(c.line);
        EXPECT_EQ(got.startInEuro, c.euro) << c.line.toStdString();
        EXPECT_EQ(got.startInTextMode, c.textMode) << c.line.toStdString();
    }
}

// A line kind older readers take for a comment.
TEST(ConfigLines, AVersioniLineSaysHowManyVersionsAreKept) {
    struct Case {
        QString line;
        std::optional<int> kept;
    };
    // The key may be in capitals and blanks around the number are dropped, but the key has to open
    // the line with "=" right behind it. 1000 is still taken; 1001, 0 and -3 are ignored. The {}
    // is an empty optional, not a count of zero.
    const Case cases[] = {
        {"versioni=30", 30}, {"VERSIONI=5", 5},     {"versioni= 7 ", 7}, {"versioni=1000", 1000},
        {"versioni=0", {}},  {"versioni=1001", {}}, {"versioni=-3", {}}, {"versioni=tante", {}},
        {" versioni=3", {}}, {"versioni =3", {}},   {"versioni=", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ofLine(c.line).keptVersions, c.kept) << c.line.toStdString();
}

TEST(ConfigLines, SerialLineSplitsAtTheFirstStarAndTrimsBlanks) {
    struct Case {
        QString line;
        std::optional<SerialSetup> serial;
    };
    // ":*" sets a SerialSetup of two empty texts, which differs from nullopt, where the field
    // stays unset. The split comes before the trimming, so blanks go on both sides of each part.
    const Case cases[] = {
        {":9600,n,8,1*1", SerialSetup{"9600,n,8,1", "1"}},
        {":  9600,n,8,1   *  2  ", SerialSetup{"9600,n,8,1", "2"}},
        {":9600,n,8,1*/dev/ttyUSB0", SerialSetup{"9600,n,8,1", "/dev/ttyUSB0"}},
        {":a*b*c", SerialSetup{"a", "b*c"}}, // only the first "*" separates
        {":*", SerialSetup{"", ""}},
        {":   *   ", SerialSetup{"", ""}},
        {":\t9600 * 1\t", SerialSetup{"\t9600", "1\t"}}, // blanks are spaces, nothing else
        {":9600,n,8,1", std::nullopt},                   // no "*": no meaning, no change
        {":", std::nullopt},
        {" :9600*1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ofLine(c.line).serial, c.serial) << c.line.toStdString();
}

TEST(ConfigLines, DialPrefixLineTrimsTheFirstTwoAndKeepsTheThird) {
    using Prefixes = std::array<QString, 3>;
    struct Case {
        QString line;
        std::optional<Prefixes> prefixes;
    };
    // Tracing "&  0  * 1 *  *67#  ": the first star closes "  0  ", the second closes " 1 ", and
    // both are trimmed; all the rest is the third prefix, with its own star and blanks. Two stars
    // are enough to set all three, even to empty texts.
    const Case cases[] = {
        {"&0*1*2", Prefixes{"0", "1", "2"}},
        {"&  0  * 1 *  *67#  ", Prefixes{"0", "1", "  *67#  "}},
        {"&0*1*2*3", Prefixes{"0", "1", "2*3"}}, // later stars belong to the third
        {"&**", Prefixes{"", "", ""}},
        {"&   *   *", Prefixes{"", "", ""}},
        {"&0*1", std::nullopt}, // fewer than two "*": no meaning, no change
        {"&0", std::nullopt},
        {"&", std::nullopt},
        {" &0*1*2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ofLine(c.line).dialPrefixes, c.prefixes) << c.line.toStdString();
}

TEST(ConfigLines, LastSerialAndDialLinesWinAndLinesWithoutSeparatorsChangeNothing) {
    // The winners are the third and fourth lines. ":19200" and "&5*4" come later but lack a star,
    // so they must neither replace nor clear what is already set.
    const Configuration got = parseConfiguration(":1200*1\r\n"
                                                 "&0*1*2\r\n"
                                                 ":9600,n,8,1*2\r\n"
                                                 "&9*8*7\r\n"
                                                 ":19200\r\n"
                                                 "&5*4\r\n");
    // The outer parentheses keep the commas between the braces from being taken for further macro
    // arguments.
    EXPECT_EQ(got.serial, (SerialSetup{"9600,n,8,1", "2"}));
    EXPECT_EQ(got.dialPrefixes, (std::array<QString, 3>{"9", "8", "7"}));
}

TEST(ConfigLines, AWholeFileListsNamesInFileOrderWithRepeats) {
    // The two lists fill independently although their lines are mixed, and cc.dat, listed twice,
    // stays twice. The headings are passed over because they start with no known prefix.
    const Configuration got = parseConfiguration("Configurazione di zorb\r\n"
                                                 "\r\n"
                                                 "File banca:\r\n"
                                                 "*cc.dat\r\n"
                                                 ">telefoni.txt\r\n"
                                                 "*C:\\BANCA\\POSTA.DAT\r\n"
                                                 "*cc.dat\r\n"
                                                 ">ricette.txt\r\n"
                                                 "#1\r\n"
                                                 "%1\r\n"
                                                 ":9600,n,8,1*1\r\n"
                                                 "&0*1*\r\n");
    EXPECT_EQ(got.bankFiles, (QStringList{"cc.dat", "C:\\BANCA\\POSTA.DAT", "cc.dat"}));
    EXPECT_EQ(got.textFiles, (QStringList{"telefoni.txt", "ricette.txt"}));
    EXPECT_TRUE(got.startInEuro);
    EXPECT_TRUE(got.startInTextMode);
    EXPECT_EQ(got.serial, (SerialSetup{"9600,n,8,1", "1"}));
    EXPECT_EQ(got.dialPrefixes, (std::array<QString, 3>{"0", "1", ""}));
}

TEST(ConfigLines, HeadingsAndBlankLinesOnlyGiveTheStartValues) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("Banca\r\n  \r\n Testi *x\r\n\r\n")}) {
        EXPECT_EQ(parseConfiguration(bytes), Configuration{}) << bytes.toStdString();
    }
}

TEST(ConfigLines, LinesEndAtCrLfALoneCrOrALoneLf) {
    struct Case {
        const char* what;
        QString text;
        QStringList lines;
    };
    // CR directly followed by LF is one end; otherwise each CR and each LF ends a line by itself.
    // An end closes a line and opens none, so "\r\n" is one empty line, "" is no line, and
    // "\r\n\n\r" holds three ends and gives three.
    const Case cases[] = {
        {"CR LF", "*a1\r\n*a2\r\n", {"*a1", "*a2"}},
        {"LF only", "*a1\n*a2\n", {"*a1", "*a2"}},
        {"CR only", "*a1\r*a2\r", {"*a1", "*a2"}},
        {"no end on the last line", "*a1\r\n*a2", {"*a1", "*a2"}},
        {"mixed", "*a1\n*a2\r*a3\r\n*a4", {"*a1", "*a2", "*a3", "*a4"}},
        {"LF CR is two ends", "*a1\n\r*a2", {"*a1", "", "*a2"}},
        {"CR CR LF", "*a1\r\r\n*a2", {"*a1", "", "*a2"}},
        {"empty lines", "\r\n\n\r", {"", "", ""}},
        {"nothing", "", {}},
        {"one end", "\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(configurationLines(c.text), c.lines) << c.what;
}

TEST(ConfigLines, LinuxAndOldMacLineEndsReadLikeCrLf) {
    const Configuration expected = parseConfiguration("*cc.dat\r\n>note.txt\r\n#1\r\n&0*1*2\r\n");
    // Without this check the comparisons below could pass on results that are all equally empty.
    ASSERT_EQ(expected.bankFiles, QStringList{"cc.dat"});
    EXPECT_EQ(parseConfiguration("*cc.dat\n>note.txt\n#1\n&0*1*2\n"), expected);
    EXPECT_EQ(parseConfiguration("*cc.dat\r>note.txt\r#1\r&0*1*2\r"), expected);
    EXPECT_EQ(parseConfiguration("*cc.dat\n>note.txt\r\n#1\r&0*1*2"), expected);
}

TEST(ConfigLines, BytesAreWindows1252) {
    // E8 followed by a dot is not valid UTF-8, so the file is read as Windows-1252, where E8 is è,
    // 80 the euro sign, 93 an opening quotation mark and A0 the no-break space.
    const Configuration got =
        parseConfiguration("*caff\xE8.dat\r\n>\x80uro.txt\r\n&\x93*0*\xA0\r\n");
    EXPECT_EQ(got.bankFiles, QStringList{QStringLiteral(u"caffè.dat")});
    EXPECT_EQ(got.textFiles, QStringList{QStringLiteral(u"€uro.txt")});
    // A no-break space is not a blank: the first two prefixes lose spaces only.
    EXPECT_EQ(got.dialPrefixes, (std::array<QString, 3>{QStringLiteral(u"“"), QStringLiteral("0"),
                                                        QStringLiteral(u"\u00A0")}));
}

TEST(ConfigLines, NulBytesAreKeptAsCharactersAndDoNotEndTheFile) {
    const char raw[] = "*a\0b.dat\r\n"
                       "#\0\r\n"
                       "&\0*\0 *\0\r\n"
                       "\0*ignored\r\n"
                       ">after.txt\r\n";
    // The length is given because the bytes hold NULs, at which a plain C string would end. sizeof
    // counts those and the literal's closing NUL, and the 1 takes that last one off.
    const QByteArray bytes(raw, sizeof raw - 1);
    const Configuration got = parseConfiguration(bytes);
    // A name is no place for one: the system would read "a" (see RefusedNames).
    EXPECT_EQ(got.bankFiles, QStringList());
    // Lines count from 1. "\0*ignored" is not listed, because its first character is the NUL and
    // not the star.
    EXPECT_EQ(got.refusedNameLines, QList<qsizetype>{1});
    EXPECT_FALSE(got.startInEuro);
    // The second part is a NUL and a blank: the blank is trimmed and the NUL stays, so trimming
    // does not treat it as white space.
    EXPECT_EQ(got.dialPrefixes,
              (std::array<QString, 3>{QString(QChar(0)), QString(QChar(0)), QString(QChar(0))}));
    EXPECT_EQ(got.textFiles, QStringList{"after.txt"});
}

TEST(ConfigLines, LinesOfAHundredThousandCharactersAreReadWhole) {
    const QByteArray x(100000, 'x');
    // The second line has its star at the end, so it is a comment. The line ends vary between CR
    // LF, LF and CR, and last.dat is found only if the long lines before it end in the right
    // place.
    const QByteArray bytes = "*" + x + "\r\n" + x + "*\r\n" + "&" + x + "*" + x + "*" + x + "\r\n" +
                             ":" + x + "\n" + ">" + x + "\r" + "*last.dat";
    const Configuration got = parseConfiguration(bytes);
    const QString longName = QString::fromLatin1(x);
    EXPECT_EQ(got.bankFiles, (QStringList{longName, "last.dat"}));
    EXPECT_EQ(got.textFiles, QStringList{longName});
    EXPECT_EQ(got.dialPrefixes, (std::array<QString, 3>{longName, longName, longName}));
    EXPECT_FALSE(got.serial.has_value()); // the long ":" line has no "*"
}

TEST(ConfigurationEditorText, TheFileInTheEditorAndBack) {
    struct Case {
        QByteArray file;
        QString editor;
    };
    // Each kind of line end comes out as CR LF and a last line without one gets it, while the
    // empty line in "a\r\rb" is kept. An empty file stays empty and gains no line.
    const Case cases[] = {
        {"*conto\r\n>note.txt\r\n", "*conto\r\n>note.txt\r\n"},
        {"*conto\n>note.txt", "*conto\r\n>note.txt\r\n"},
        {"a\r\rb", "a\r\n\r\nb\r\n"},
        {"citt\xE0", "citt\u00E0\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(configurationEditorText(c.file), c.editor) << c.file.toStdString();

    // The editor hands its lines back with line feeds.
    EXPECT_EQ(configurationFileOf(QStringLiteral("*conto\n>note.txt\n"), TextEncoding::Windows1252),
              "*conto\r\n>note.txt\r\n\r\n");
    // One CR LF is added behind the text whatever it ends with. Here it closes the last line;
    // after a text that ends in a line feed it makes an empty line; and an empty text becomes a
    // file of one empty line.
    EXPECT_EQ(configurationFileOf(QStringLiteral("citt\u00E0"), TextEncoding::Windows1252),
              "citt\xE0\r\n");
    EXPECT_EQ(configurationFileOf(QString(), TextEncoding::Windows1252), "\r\n");
}

TEST(ConfigLines, RefusedNames) {
    // Names holding a NUL or another control character are left out and their lines numbered.
    struct Case {
        const char* what;
        QString line;
        bool refused;
    };
    // fromLatin1 gets a length wherever the text holds a NUL, and the NUL counts: "*conto.dat\0"
    // is 1 + 9 + 1 = 11. "*\0" leaves a name of one character, under the minimum of two, so it is
    // passed over and not refused.
    const Case cases[] = {
        {"NUL at the end", QString::fromLatin1("*conto.dat\0", 11), true},
        {"NUL inside", QString::fromLatin1("*co\0nto.dat", 11), true},
        {"a notebook", QString::fromLatin1(">note\0.txt", 10), true},
        {"tab", "*conto\t.dat", true},
        {"vertical tab", "*conto.dat\v", true},
        {"form feed", ">note\f.txt", true},
        {"next line", QStringLiteral(u"*conto\u0085.dat"), true},
        {"delete", "*conto\x7f", true},
        {"plain", "*conto.dat", false},
        {"accented and Cyrillic", QStringLiteral(u"*c\u00F6nto \u0441\u0447\u0451\u0442.dat"),
         false},
        {"one character and a NUL is no name", QString::fromLatin1("*\0", 2), false},
        {"a comment", QString::fromLatin1(" *co\0nto", 8), false},
        {"a prefix line", QString::fromLatin1("&\0*\0*\0", 6), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRefusedNameLine(c.line), c.refused) << c.what;
        const Configuration got = parseConfigurationText(c.line);
        EXPECT_EQ(got.refusedNameLines, c.refused ? QList<qsizetype>{1} : QList<qsizetype>())
            << c.what;
        if (c.refused) {
            EXPECT_TRUE(got.bankFiles.isEmpty() && got.textFiles.isEmpty()) << c.what;
        }
    }
}

TEST(ConfigLines, TheFirstValidNameIsTheFirstOfTheListAndEveryRefusedLineIsNumbered) {
    // Every line is counted, headings included, and each kind of line end counts once: "Banca" is
    // 1, and the three bad names are 2, 3 and 4 although they end in CR LF, LF and CR.
    const char raw[] = "Banca\r\n"
                       "*conto.dat\0\r\n"
                       "*co\0nto.dat\n"
                       ">x\ty\r"
                       "*buono.dat\r\n"
                       ">note.txt";
    const Configuration got = parseConfiguration(QByteArrayView(raw, sizeof raw - 1));
    EXPECT_EQ(got.bankFiles, QStringList{"buono.dat"});
    EXPECT_EQ(got.textFiles, QStringList{"note.txt"});
    EXPECT_EQ(got.refusedNameLines, (QList<qsizetype>{2, 3, 4}));
    EXPECT_EQ(refusedNameLineMessage(got.refusedNameLines.front()),
              QStringLiteral(
                  "La riga 2 di zorb.cfg ha un nome con caratteri di controllo, non lo uso !"));
}

TEST(ConfigLines, AUtf8FileGivesItsNamesAndAMarkInFrontIsNoPartOfTheFirstLine) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList bank;
        QStringList text;
    };
    // Were the mark left in, the first line would begin with U+FEFF instead of "*" and conto.dat
    // would be lost. In the last case C3 A8 would be è in UTF-8, but the lone E8 further down
    // turns the whole file to Windows-1252, where they are two characters.
    const Case cases[] = {
        {"UTF-8",
         "*c\xC3\xB6nto\xC3\xA9.dat\r\n>\xD1\x81\xD1\x87\xD1\x91\xD1\x82.txt\r\n",
         {QStringLiteral(u"c\u00F6nto\u00E9.dat")},
         {QStringLiteral(u"\u0441\u0447\u0451\u0442.txt")}},
        {"UTF-8 with a mark", "\xEF\xBB\xBF*conto.dat\r\n", {"conto.dat"}, {}},
        {"Windows-1252", "*c\xF6nto\xE9.dat\r\n", {QStringLiteral(u"c\u00F6nto\u00E9.dat")}, {}},
        // One byte that is not UTF-8 makes the whole file Windows-1252.
        {"Windows-1252 with a UTF-8 look-alike",
         "*\xC3\xA8.dat\r\n*caff\xE8.dat\r\n",
         {QStringLiteral(u"\u00C3\u00A8.dat"), QStringLiteral(u"caff\u00E8.dat")},
         {}},
    };
    for (const Case& c : cases) {
        const Configuration got = parseConfiguration(c.bytes);
        EXPECT_EQ(got.bankFiles, c.bank) << c.what;
        EXPECT_EQ(got.textFiles, c.text) << c.what;
    }
}

TEST(ConfigurationEditorText, SavedBackInTheEncodingItWasReadInByteForByte) {
    struct Case {
        const char* what;
        QByteArray file; // every line ended with CR LF, as the editor writes them
        TextEncoding encoding;
    };
    // Plain ASCII is valid UTF-8 and counts as such. Windows-1252 gives no character to the bytes
    // 81, 8D, 90 and 9D, yet they have to come through the editor unchanged, or saving would alter
    // lines that were not edited.
    const Case cases[] = {
        {"UTF-8",
         "Conti di casa \xE2\x80\x94 \xD0\xB1\xD0\xB0\xD0\xBD\xD0\xBA\r\n"
         "*c\xC3\xB6nto\xC3\xA9.dat\r\n*\xD1\x81\xD1\x87\xD1\x91\xD1\x82.dat\r\n"
         ">caff\xC3\xA8.txt\r\n&0*1*\xE2\x82\xAC\r\n",
         TextEncoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF*c\xC3\xB6nto.dat\r\n", TextEncoding::Utf8WithBom},
        {"Windows-1252", "*c\xF6nto\xE9.dat\r\n>caff\xE8.txt\r\n&\x80*1*2\r\n",
         TextEncoding::Windows1252},
        {"Windows-1252 with undefined bytes", "*a\x81\x8D\r\nb\x90\x9D\r\n",
         TextEncoding::Windows1252},
        {"ASCII", "*conto.dat\r\n", TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        // If the file were taken for another encoding, the round trip below would say nothing
        // about this case, so the test stops here.
        ASSERT_EQ(decodeUtf8OrWindows1252(c.file).encoding, c.encoding) << c.what;
        const QByteArray saved = configurationFileOf(configurationEditorText(c.file), c.encoding);
        EXPECT_EQ(saved, c.file + "\r\n") << c.what;
        // The saved file must be recognised as the encoding it was written in, or the next opening
        // would read other names from it.
        EXPECT_EQ(decodeUtf8OrWindows1252(saved).encoding, c.encoding) << c.what;
        EXPECT_EQ(parseConfiguration(saved), parseConfiguration(c.file)) << c.what;
    }
    // What is typed is written in the file's encoding.
    const QString typed = QStringLiteral(u"*caff\u00E8.dat\n");
    EXPECT_EQ(configurationFileOf(typed, TextEncoding::Utf8), "*caff\xC3\xA8.dat\r\n\r\n");
    EXPECT_EQ(configurationFileOf(typed, TextEncoding::Utf8WithBom),
              "\xEF\xBB\xBF*caff\xC3\xA8.dat\r\n\r\n");
    EXPECT_EQ(configurationFileOf(typed, TextEncoding::Windows1252), "*caff\xE8.dat\r\n\r\n");
}

TEST(ConfigurationEditorText, SalvaRefusesANameLineTheFileCannotHoldAsTyped) {
    using Reason = UnsavableLine::Reason;
    const QString cyrillic = QStringLiteral(u"\u0441\u0447\u0451\u0442.dat");
    struct Case {
        const char* what;
        QString text;
        TextEncoding encoding;
        std::optional<UnsavableLine> refused;
    };
    // Only name lines are examined; comments and prefixes may be saved with "?" in place of a
    // letter. Lines are counted as the parser counts them, so in "*a\r*b\x01" the bad one is 2. A
    // lone surrogate is half a character and has no UTF-8 form. One-character names are passed
    // over here too.
    const Case cases[] = {
        {"Cyrillic in Windows-1252", "Banca\n*conto\n*" + cyrillic + "\n",
         TextEncoding::Windows1252, UnsavableLine{3, Reason::NotInEncoding}},
        {"a Cyrillic notebook", ">" + cyrillic, TextEncoding::Windows1252,
         UnsavableLine{1, Reason::NotInEncoding}},
        {"Cyrillic in UTF-8", "Banca\n*conto\n*" + cyrillic + "\n", TextEncoding::Utf8,
         std::nullopt},
        {"Cyrillic with a mark", "*" + cyrillic, TextEncoding::Utf8WithBom, std::nullopt},
        {"accented in Windows-1252", QStringLiteral(u"*caff\u00E8.dat\n>\u20ACuro.txt"),
         TextEncoding::Windows1252, std::nullopt},
        {"a Cyrillic comment keeps its '?'", "Banca " + cyrillic + "\n*conto",
         TextEncoding::Windows1252, std::nullopt},
        {"a Cyrillic prefix too", "&" + cyrillic + "*1*2", TextEncoding::Windows1252, std::nullopt},
        {"a lone surrogate in UTF-8", QStringLiteral("*a") + QChar(0xD83D), TextEncoding::Utf8,
         UnsavableLine{1, Reason::NotInEncoding}},
        {"a tab", "*conto\n*conto\t.dat", TextEncoding::Utf8,
         UnsavableLine{2, Reason::ControlCharacter}},
        {"a NUL", QString::fromLatin1("*co\0nto.dat", 11), TextEncoding::Windows1252,
         UnsavableLine{1, Reason::ControlCharacter}},
        {"a lone carriage return ends a line, as the saved file is read", "*a\r*b\x01",
         TextEncoding::Utf8, UnsavableLine{2, Reason::ControlCharacter}},
        {"the first of two", "*" + cyrillic + "\n*b\x01", TextEncoding::Windows1252,
         UnsavableLine{1, Reason::NotInEncoding}},
        {"a short line is no name", "*\x01\n*" + cyrillic.left(1), TextEncoding::Windows1252,
         std::nullopt},
        {"nothing", "", TextEncoding::Windows1252, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstUnsavableNameLine(c.text, c.encoding), c.refused) << c.what;

    struct Message {
        UnsavableLine line;
        TextEncoding encoding;
        QString text;
    };
    // The encoding is named when it is the reason for the refusal; the message about control
    // characters leaves it out.
    const Message messages[] = {
        {{3, Reason::NotInEncoding},
         TextEncoding::Windows1252,
         "La riga 3 ha un nome con caratteri che zorb.cfg (Windows-1252) non puo' contenere, "
         "non salvo !"},
        {{1, Reason::NotInEncoding},
         TextEncoding::Utf8,
         "La riga 1 ha un nome con caratteri che zorb.cfg (UTF-8) non puo' contenere, non salvo !"},
        {{12, Reason::ControlCharacter},
         TextEncoding::Windows1252,
         "La riga 12 ha un nome con caratteri di controllo, non salvo zorb.cfg !"},
    };
    for (const Message& m : messages)
        EXPECT_EQ(unsavableLineMessage(m.line, m.encoding), m.text);
}

} // namespace
} // namespace zorb::test
