#include "config/config_lines.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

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

TEST(ConfigLines, SerialLineSplitsAtTheFirstStarAndTrimsBlanks) {
    struct Case {
        QString line;
        std::optional<SerialSetup> serial;
    };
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
    const Configuration got = parseConfiguration(":1200*1\r\n"
                                                 "&0*1*2\r\n"
                                                 ":9600,n,8,1*2\r\n"
                                                 "&9*8*7\r\n"
                                                 ":19200\r\n"
                                                 "&5*4\r\n");
    EXPECT_EQ(got.serial, (SerialSetup{"9600,n,8,1", "2"}));
    EXPECT_EQ(got.dialPrefixes, (std::array<QString, 3>{"9", "8", "7"}));
}

TEST(ConfigLines, AWholeFileListsNamesInFileOrderWithRepeats) {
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
    ASSERT_EQ(expected.bankFiles, QStringList{"cc.dat"});
    EXPECT_EQ(parseConfiguration("*cc.dat\n>note.txt\n#1\n&0*1*2\n"), expected);
    EXPECT_EQ(parseConfiguration("*cc.dat\r>note.txt\r#1\r&0*1*2\r"), expected);
    EXPECT_EQ(parseConfiguration("*cc.dat\n>note.txt\r\n#1\r&0*1*2"), expected);
}

TEST(ConfigLines, BytesAreWindows1252) {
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
    const QByteArray bytes(raw, sizeof raw - 1);
    const Configuration got = parseConfiguration(bytes);
    EXPECT_EQ(got.bankFiles, QStringList{QStringLiteral("a") + QChar(0) + QStringLiteral("b.dat")});
    EXPECT_FALSE(got.startInEuro);
    EXPECT_EQ(got.dialPrefixes,
              (std::array<QString, 3>{QString(QChar(0)), QString(QChar(0)), QString(QChar(0))}));
    EXPECT_EQ(got.textFiles, QStringList{"after.txt"});
}

TEST(ConfigLines, LinesOfAHundredThousandCharactersAreReadWhole) {
    const QByteArray x(100000, 'x');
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
    EXPECT_EQ(configurationFileOf(QStringLiteral("*conto\n>note.txt\n")),
              "*conto\r\n>note.txt\r\n\r\n");
    EXPECT_EQ(configurationFileOf(QStringLiteral("citt\u00E0")), "citt\xE0\r\n");
    EXPECT_EQ(configurationFileOf(QString()), "\r\n");
}

} // namespace
} // namespace zorb::test
