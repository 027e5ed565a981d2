/*
 * Checks the captions of the three quick file buttons: first how one file name is shortened, then
 * how setQuickFileCaptions picks the names from the list of the mode in force and stores the
 * captions in the shared state. The window is used without start(), so the lists begin empty and
 * the buttons carry their designed texts.
 */
#include "app/quick_file_caption.h"
#include "app/quick_files.h"
#include "support/window_fixture.h"

#include <QListWidget>
#include <QPushButton>

namespace zorb::test {
namespace {

TEST(QuickFileCaption, KeepsTheBareNameBeforeItsFirstDot) {
    struct Case {
        QString name;
        QString caption;
    };
    // The directory goes first, up to the last separator, and then everything from the first dot.
    // The other way round, C:\MIA.DIR\CONTI would end as MIA.
    const Case cases[] = {
        {"C:\\NOTE\\TELEFONI.TXT", "TELEFONI"},
        {"A.B.C", "A"},
        {"C:\\NOTE\\", ""}, // a name ending in "\"
        {"\\", ""},
        {"cc.dat", "cc"},
        {"cc", "cc"},
        {"", ""},
        {".profilo", ""},
        {"C:\\MIA.DIR\\CONTI", "CONTI"}, // a dot in a directory does not count
        {"D:CONTI.DAT", "D:CONTI"},      // only "\" separates
        {"dati/cc.dat", "cc"},
        {"/home/io/note/telefoni.txt", "telefoni"},
        {"  spazi .txt", "  spazi "},
        {"C:\\A\\\\B.X", "B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quickFileCaption(c.name), c.caption) << c.name.toStdString();
}

class QuickFilesTest : public WindowTest {
protected:
    QStringList captions() const {
        return {window->Command10->text(), window->Command15->text(), window->Command16->text()};
    }
    // Elements 4, 5 and 6 of workStrings keep the captions in button order.
    QStringList kept() const { return window->state.workStrings.mid(4, 3); }
};

TEST_F(QuickFilesTest, BankModeCaptionsTheFirstThreeBankNames) {
    window->List2->addItems({"C:\\BANCA\\CC.DAT", "posta.dat", "A.B.C", "quarto.dat"});
    window->List3->addItems({"telefoni.txt"});
    setQuickFileCaptions(*window);
    EXPECT_EQ(captions(), (QStringList{"CC", "posta", "A"}));
    EXPECT_EQ(kept(), captions());
}

TEST_F(QuickFilesTest, TwoNamesLeaveTheThirdCaptionEmpty) {
    window->List2->addItems({"cc.dat", "posta.dat"});
    setQuickFileCaptions(*window);
    EXPECT_EQ(captions(), (QStringList{"cc", "posta", ""}));
    EXPECT_EQ(kept(), captions());
}

TEST_F(QuickFilesTest, AnEmptyListEmptiesEveryCaption) {
    ASSERT_EQ(captions(), (QStringList{"file1", "file2", "file3"}));
    setQuickFileCaptions(*window);
    EXPECT_EQ(captions(), (QStringList{"", "", ""}));
}

TEST_F(QuickFilesTest, TextModeCaptionsFromTheTextList) {
    window->List2->addItems({"cc.dat", "posta.dat", "terzo.dat"});
    window->List3->addItems({"C:\\NOTE\\TELEFONI.TXT", "zorb.log"});
    // Set directly, so no mode switch takes part. The third bank name would show up in the third
    // caption if the lists were mixed.
    window->state.fileMode = 1;
    setQuickFileCaptions(*window);
    EXPECT_EQ(captions(), (QStringList{"TELEFONI", "zorb", ""}));
    EXPECT_EQ(kept(), captions());
}

} // namespace
} // namespace zorb::test
