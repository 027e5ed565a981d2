/*
 * Checks how zorb.cfg is read into the window: file lists, current names, switches, serial
 * settings, prefixes, button captions and title. One part writes a configuration through load(),
 * which calls loadConfiguration directly, and compares the shared state and the widgets
 * afterwards. Messages are caught by a hook on the test clock, which notes the message line at
 * each wait, since a notice is hidden again by the time the loader returns. The later suites go
 * through start() instead, so they also cover what the register does with the names the
 * configuration gave.
 */
#include "config/configuration.h"
#include "platform/click_label.h"
#include "platform/colours.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "support/bank_files.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace zorb::test {
namespace {

// Compared with the message line's background; SetUp hands the same number to the window as its
// notice colour, so the two must stay equal.
const int green = 32768;

// What the message line shows during a wait.
struct Seen {
    QString text;
    int colour;
    // EXPECT_EQ on a whole vector of Seen needs this, and so checks the number of waits as well as
    // their texts and colours.
    bool operator==(const Seen&) const = default;
};

// googletest finds this by the argument's type and uses it to print a readable value when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "'" << s.text.toStdString() << "' " << s.colour;
}

// Header and movement are both 45 bytes with their line end: 10 + 34 + 1 for the header, 6 + 28 +
// 10 + 1 for a movement. bankFileOf(3) is therefore 180 bytes, and the title is expected to count
// 3, without the header.
QByteArray bankFileOf(int movements) {
    const QByteArray header = "1     I0GO" + QByteArray(34, ' ') + '\n';
    const QByteArray movement =
        "A70305" + QByteArray(28, ' ') + QByteArray("100000").leftJustified(10) + '\n';
    return header + movement.repeated(movements);
}

QStringList entries(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

// The first character of a line tells its kind: "*" a bank file, ">" a text file, "#" and "%" the
// switches, ":" the serial line and "&" the prefixes. The names mix bare ones, full paths and one
// with several dots, so that the captions cut from them are tested too.
const QByteArray fullConfiguration = "Configurazione di zorb\r\n"
                                     "\r\n"
                                     "*cc.dat\r\n"
                                     "*C:\\BANCA\\POSTA.DAT\r\n"
                                     ">C:\\NOTE\\TELEFONI.TXT\r\n"
                                     "*A.B.C\r\n"
                                     "*quarto.dat\r\n"
                                     ">zorb.log\r\n"
                                     "#1\r\n"
                                     "%1\r\n"
                                     ":9600,n,8,1 * 1\r\n"
                                     "& 0 * 1 * *67#  \r\n";

// The window built and wired but not shown, so start-up has not run: the loader is called
// by the test, with the values start-up would have given first.
class ConfigurationTest : public WindowTest {
protected:
    void SetUp() override {
        SharedState& s = window->state;
        s.appTitle = QStringLiteral("Zorb v.1.0k by Q. Vasen");
        s.noticeColour = green;
        s.errorColour = 255;
        window->setWindowTitle(s.appTitle);
        // The text has to be taken during the wait, as the line is hidden afterwards. A wait
        // without a visible message is noted as "(hidden)", so it cannot pass for a message or go
        // unnoticed.
        clock.onWait = [this] {
            seen.push_back(
                {window->Text6->isHidden() ? QStringLiteral("(hidden)") : window->Text6->text(),
                 valueOf(backColour(window->Text6))});
        };
    }

    // Can be called more than once in a test: the file is written anew, while the window keeps its
    // state, which is how reloading is tested.
    void load(const QByteArray& configuration) {
        dir.write(QStringLiteral("zorb.cfg"), configuration);
        loadConfiguration(*window);
    }

    QStringList captions() const {
        return {window->Command10->text(), window->Command15->text(), window->Command16->text()};
    }
    QStringList prefixes() const {
        return {window->Label6->text(), window->Label9->text(), window->Label13->text()};
    }

    std::vector<Seen> seen;
};

TEST_F(ConfigurationTest, FillsListsNamesSwitchesSerialAndPrefixes) {
    dir.write(QStringLiteral("cc.dat"), bankFileOf(3));
    load(fullConfiguration);
    const SharedState& s = window->state;
    EXPECT_EQ(entries(window->List2),
              (QStringList{"cc.dat", "C:\\BANCA\\POSTA.DAT", "A.B.C", "quarto.dat"}));
    EXPECT_EQ(entries(window->List3), (QStringList{"C:\\NOTE\\TELEFONI.TXT", "zorb.log"}));
    EXPECT_EQ(s.bankFileName, QStringLiteral("cc.dat"));
    EXPECT_EQ(s.textFileName, QStringLiteral("C:\\NOTE\\TELEFONI.TXT"));
    EXPECT_EQ(s.startInEuro, 1);
    EXPECT_EQ(s.startInTextMode, 1);
    EXPECT_EQ(s.workStrings[11], QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(s.workStrings[12], QStringLiteral("1"));
    // Only the first two "*" of the "&" line divide it. The first two parts lose their outer
    // spaces, but the third is kept as it stands, with its own "*" and the spaces at both ends.
    EXPECT_EQ(prefixes(), (QStringList{"0", "1", " *67#  "}));
    // A caption is the name without folder, up to its first dot: "C:\BANCA\POSTA.DAT" gives
    // "POSTA" and "A.B.C" gives "A". The fourth bank name has no button.
    EXPECT_EQ(captions(), (QStringList{"cc", "POSTA", "A"}));
    // The captions are also held in workStrings 4 to 6, in the order of the buttons.
    EXPECT_EQ(s.workStrings.mid(4, 3), captions());
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Zorb v.1.0k by Q. Vasen - File: cc.dat 3 - Tue  22/12/2026  15:07"));
    // No wait took place, so a good configuration loads without a message.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(ConfigurationTest, WithoutLinesTheListsAndNamesAreEmptyAndTheSwitchesOff) {
    // Old values are put in first, to show that a load clears the list and the name even when the
    // file offers nothing to replace them.
    window->List2->addItem(QStringLiteral("vecchio.dat"));
    window->state.bankFileName = QStringLiteral("vecchio.dat");
    // The space before "*cc.dat" matters: a marker counts only as the first character of its line,
    // so this one is ordinary text like "Banca".
    load("Banca\r\n\r\n *cc.dat\r\n");
    const SharedState& s = window->state;
    EXPECT_EQ(window->List2->count(), 0);
    EXPECT_EQ(window->List3->count(), 0);
    EXPECT_TRUE(s.bankFileName.isEmpty());
    EXPECT_TRUE(s.textFileName.isEmpty());
    EXPECT_EQ(s.startInEuro, 0);
    EXPECT_EQ(s.startInTextMode, 0);
    EXPECT_TRUE(s.workStrings[11].isEmpty());
    EXPECT_TRUE(s.workStrings[12].isEmpty());
    EXPECT_EQ(prefixes(), (QStringList{"", "", ""}));
    EXPECT_EQ(captions(), (QStringList{"", "", ""}));
    // No bank file to count: the title stays.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorb v.1.0k by Q. Vasen"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(ConfigurationTest, TwoBankNamesLeaveTheThirdButtonEmpty) {
    // Three text names stand beside the two bank names, so the empty caption also shows that the
    // text list does not fill the gap in bank mode.
    load("*cc.dat\r\n*posta.dat\r\n>a.txt\r\n>b.txt\r\n>c.txt\r\n");
    EXPECT_EQ(captions(), (QStringList{"cc", "posta", ""}));
}

TEST_F(ConfigurationTest, InTextModeTheTitleAndButtonsFollowTheTextList) {
    // The mode must be set before the load, because the loader picks the list for the captions and
    // the name for the title from it. A text file's title carries no count.
    window->state.fileMode = 1;
    load(fullConfiguration);
    EXPECT_EQ(captions(), (QStringList{"TELEFONI", "zorb", ""}));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Zorb v.1.0k by Q. Vasen - File: "
                             "C:\\NOTE\\TELEFONI.TXT - Tue  22/12/2026  15:07"));
}

TEST_F(ConfigurationTest, AFileEditedOnLinuxLoadsTheSame) {
    // Here the line ends are a bare "\n", and the "&" line has no spaces around its "*".
    load("*cc.dat\n>note.txt\n&0*1*2\n");
    EXPECT_EQ(entries(window->List2), QStringList{"cc.dat"});
    EXPECT_EQ(entries(window->List3), QStringList{"note.txt"});
    EXPECT_EQ(prefixes(), (QStringList{"0", "1", "2"}));
}

TEST_F(ConfigurationTest, ReloadingReplacesTheListsAndNeverTurnsASwitchOff) {
    load(fullConfiguration);
    ASSERT_EQ(window->state.startInEuro, 1);
    load("*nuovo.dat\r\n>nuovo.txt\r\n");
    const SharedState& s = window->state;
    EXPECT_EQ(entries(window->List2), QStringList{"nuovo.dat"});
    EXPECT_EQ(entries(window->List3), QStringList{"nuovo.txt"});
    EXPECT_EQ(s.bankFileName, QStringLiteral("nuovo.dat"));
    EXPECT_EQ(s.textFileName, QStringLiteral("nuovo.txt"));
    EXPECT_EQ(captions(), (QStringList{"nuovo", "", ""}));
    // The second file has no "#" or "%" line, and a missing line leaves a switch set earlier at 1.
    // The lists and names, by contrast, are replaced on each load.
    EXPECT_EQ(s.startInEuro, 1);
    EXPECT_EQ(s.startInTextMode, 1);
    // Without a ":" or "&" line (or with one lacking its "*"), the last values stay.
    load(":19200\r\n&5*4\r\n");
    EXPECT_EQ(s.workStrings[11], QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(s.workStrings[12], QStringLiteral("1"));
    EXPECT_EQ(prefixes(), (QStringList{"0", "1", " *67#  "}));
}

TEST_F(ConfigurationTest, NamesWithNulAreRefusedAndOfAHundredThousandCharactersListed) {
    const QByteArray longName(100000, 'x');
    load(QByteArray("*a\0b.dat\r\n", 10) + "*" + longName + ".dat\r\n");
    EXPECT_EQ(entries(window->List2), (QStringList{QString::fromLatin1(longName + ".dat")}));
    EXPECT_EQ(window->state.bankFileName, QString::fromLatin1(longName + ".dat"));
    EXPECT_EQ(window->Command10->text(), QString::fromLatin1(longName));
    // The long name is no file here: no count, same title.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorb v.1.0k by Q. Vasen"));
    // Exactly one wait, in the error colour. The long name adds no message of its own.
    EXPECT_EQ(seen,
              (std::vector<Seen>{{"La riga 1 di zorb.cfg ha un nome con caratteri di controllo, "
                                  "non lo uso !",
                                  255}}));
}

class MissingConfigurationTest : public ConfigurationTest {
protected:
    // Loads a configuration, then makes the file unusable as `spoil` says and loads again.
    void expectNoticeAndNothingChanged(const std::function<void()>& spoil) {
        dir.write(QStringLiteral("cc.dat"), bankFileOf(1));
        load(fullConfiguration);
        // Set against the "#1" and "%1" of the loaded file: if the second load still took its
        // values from somewhere, the switch would go back to 1 and show it.
        window->state.startInEuro = 0;
        const QString title = window->windowTitle();
        const QStringList bank = entries(window->List2);
        const QStringList before = captions();
        spoil();
        // Taken after spoil(), so that the difference below measures the loader's own wait on the
        // test clock, which is one second.
        const QDateTime then = clock.current;

        loadConfiguration(*window);

        // The first load left seen empty, so this one entry belongs to the second load.
        EXPECT_EQ(seen, (std::vector<Seen>{{"Manca il File zorb.cfg !", green}}));
        EXPECT_EQ(then.msecsTo(clock.current), 1000);
        EXPECT_TRUE(window->Text6->isHidden());
        EXPECT_EQ(entries(window->List2), bank);
        EXPECT_EQ(window->List3->count(), 2);
        EXPECT_EQ(window->state.bankFileName, QStringLiteral("cc.dat"));
        EXPECT_EQ(window->state.textFileName, QStringLiteral("C:\\NOTE\\TELEFONI.TXT"));
        EXPECT_EQ(window->state.startInEuro, 0);
        EXPECT_EQ(window->state.workStrings[11], QStringLiteral("9600,n,8,1"));
        EXPECT_EQ(prefixes(), (QStringList{"0", "1", " *67#  "}));
        EXPECT_EQ(captions(), before);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(dialogs.transcript.empty());
    }
};

TEST_F(MissingConfigurationTest, AMissingFileGivesTheNoticeForOneSecondAndChangesNothing) {
    // The lambdas passed here return nothing, as ASSERT_TRUE requires. A failed one leaves just
    // the lambda, not the helper that called it.
    expectNoticeAndNothingChanged([] { ASSERT_TRUE(QFile::remove(QStringLiteral("zorb.cfg"))); });
}

TEST_F(MissingConfigurationTest, OnlyTheLowerCaseNameIsRead) {
    // This relies on a file system that tells upper from lower case; elsewhere the renamed file
    // would still be found.
    expectNoticeAndNothingChanged(
        [] { ASSERT_TRUE(QFile::rename(QStringLiteral("zorb.cfg"), QStringLiteral("Zorb.cfg"))); });
}

TEST_F(MissingConfigurationTest, ADirectoryOfThatNameIsNoFile) {
    expectNoticeAndNothingChanged([] {
        ASSERT_TRUE(QFile::remove(QStringLiteral("zorb.cfg")));
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("zorb.cfg")));
    });
}

TEST_F(MissingConfigurationTest, AnUnreadableFileIsMissing) {
    // The superuser can read a file whatever its permissions, so the condition cannot be produced
    // there. The probe finds this out by trying, and the test is then skipped.
    QFile probe(QStringLiteral("probe"));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.close();
    ASSERT_TRUE(probe.setPermissions(QFileDevice::Permissions()));
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    expectNoticeAndNothingChanged([] {
        ASSERT_TRUE(QFile::setPermissions(QStringLiteral("zorb.cfg"), QFileDevice::Permissions()));
    });
}

// Through start-up, which reads the register afterwards.
using StartWithConfigurationTest = WindowTest;

TEST_F(StartWithConfigurationTest, WithoutTheFileTheFirstNoticeSaysSoAndTheButtonsKeepTheirNames) {
    std::vector<Seen> seen;
    clock.onWait = [&] {
        seen.push_back({window->Text6->text(), valueOf(backColour(window->Text6))});
    };
    start();
    ASSERT_FALSE(seen.empty());
    // Only the first message is compared, because start-up goes on to the register, which may wait
    // with messages of its own.
    EXPECT_EQ(seen.front(), (Seen{"Manca il File zorb.cfg !", green}));
    // A missing file leaves the captions alone, whereas a file without names empties them.
    EXPECT_EQ(window->Command10->text(), QStringLiteral("file1"));
    EXPECT_EQ(window->Command15->text(), QStringLiteral("file2"));
    EXPECT_EQ(window->Command16->text(), QStringLiteral("file3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorb v.1.0k by Q. Vasen"));
    EXPECT_EQ(window->List2->count(), 0);
    EXPECT_TRUE(window->state.bankFileName.isEmpty());
}

TEST_F(StartWithConfigurationTest, TheConfigurationNamesTheFirstFileAndTheButtons) {
    dir.write(QStringLiteral("cc.dat"), bankFileOf(2));
    dir.write(QStringLiteral("zorb.cfg"), "*cc.dat\r\n*posta.dat\r\n>note.txt\r\n");
    start();
    EXPECT_EQ(window->state.bankFileName, QStringLiteral("cc.dat"));
    EXPECT_EQ(window->state.textFileName, QStringLiteral("note.txt"));
    EXPECT_EQ(window->Command10->text(), QStringLiteral("cc"));
    EXPECT_EQ(window->Command15->text(), QStringLiteral("posta"));
    EXPECT_EQ(window->Command16->text(), QString());
    EXPECT_TRUE(window->windowTitle().startsWith(
        QStringLiteral("Zorb v.1.0k by Q. Vasen - File: cc.dat 2 - ")));
}

// Every byte of a literal, NULs included.
template <std::size_t size> QByteArray bytesOf(const char (&literal)[size]) {
    // The array size counts the closing NUL, hence the minus one. "*conto.dat\0\r\n" has size 14
    // and gives 13 bytes; built from the bare pointer it would stop after 10 and lose the NUL
    // under test.
    return QByteArray(literal, size - 1);
}

// A name holding a control character, at start: the register it might stand for ("conto.dat"
// before a NUL, "co" before the NUL inside) and every other file stay as they are.
struct RefusedNameCase {
    const char* what;
    QByteArray configuration;
    QStringList bankFiles; // what the list keeps
    QStringList textFiles;
    // Counted from 1 and including lines without a marker.
    int line; // the one the message names
};

std::ostream& operator<<(std::ostream& out, const RefusedNameCase& c) {
    return out << c.what;
}

class RefusedNameAtStartTest : public WindowTest,
                               public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedNameAtStartTest, LeavesEveryFileAsItWasAndSaysWhichLineInRed) {
    const RefusedNameCase& c = GetParam();
    dir.write(QStringLiteral("zorb.cfg"), c.configuration);
    // The qualifier is needed: inside the unnamed namespace the plain name finds the
    // bankFileOf(int) above, which hides the one taking movements.
    dir.write(QStringLiteral("conto.dat"), test::bankFileOf({{"01/12/26", "stipendio", "100000"}}));
    dir.write(QStringLiteral("co"), "non toccare\r\n");
    dir.write(QStringLiteral("conto"), "nemmeno questo\r\n");
    dir.write(QStringLiteral("note.txt"), "Rossi 06 123\r\n");
    const auto before = folderSnapshot(dir.path());
    QStringList red;
    // This local list hides the colour constant of the same name, so the hook sorts by the error
    // colour 255 and puts everything else here.
    QStringList green;
    clock.onWait = [&] {
        if (window->Text6->isHidden())
            return;
        (valueOf(backColour(window->Text6)) == 255 ? red : green).append(window->Text6->text());
    };

    start();

    // Start-up has neither made, changed nor removed a file, including "co" and "conto", which a
    // name cut short could have reached.
    EXPECT_EQ(folderSnapshot(dir.path()), before);
    EXPECT_EQ(red, QStringList{QStringLiteral("La riga %1 di zorb.cfg ha un nome con caratteri di "
                                              "controllo, non lo uso !")
                                   .arg(c.line)});
    EXPECT_EQ(entries(window->List2), c.bankFiles);
    EXPECT_EQ(entries(window->List3), c.textFiles);
    // value(0) gives an empty string for an empty list, so the same line covers the cases where no
    // name is left.
    EXPECT_EQ(window->state.bankFileName, c.bankFiles.value(0));
    EXPECT_EQ(window->state.textFileName, c.textFiles.value(0));
    if (c.bankFiles.isEmpty()) {
        EXPECT_TRUE(green.contains(QStringLiteral("NON hai scelto il file !")));
    } else {
        EXPECT_EQ(window->Grid1->textMatrix(3, 3).trimmed(), QStringLiteral("STIPENDIO"));
    }
    EXPECT_TRUE(dialogs.transcript.empty());
}

const RefusedNameCase refusedNameCases[] = {
    {"nul_after_the_name", bytesOf("*conto.dat\0\r\n"), {}, {}, 1},
    {"nul_inside_the_name", bytesOf("*co\0nto.dat\r\n"), {}, {}, 1},
    {"nul_before_a_good_name",
     bytesOf("Banca\r\n*co\0nto.dat\r\n*conto.dat\r\n"),
     {"conto.dat"},
     {},
     2},
    {"tab", "*conto\t.dat\r\n*conto.dat\r\n", {"conto.dat"}, {}, 1},
    {"vertical_tab", "*conto.dat\v\r\n", {}, {}, 1},
    {"form_feed", "*conto.dat\f\r\n", {}, {}, 1},
    {"next_line_in_utf8", "*conto.dat\xC2\x85\r\n*conto.dat\r\n", {"conto.dat"}, {}, 1},
    {"undefined_windows1252_byte", "*conto.dat\x81\r\n*conto.dat\r\n", {"conto.dat"}, {}, 1},
    {"notebook",
     bytesOf("*conto.dat\r\n>note.txt\0\r\n>note.txt\r\n"),
     {"conto.dat"},
     {"note.txt"},
     2},
    {"the_first_of_several", bytesOf("*co\0nto.dat\r\n*conto\t.dat\r\n"), {}, {}, 1},
};

// The text in "what" becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameAtStartTest, ::testing::ValuesIn(refusedNameCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zorb::test
