/*
 * Checks the main window as a whole: its icon, its title in both modes, the fitting of the grid,
 * the hiding of the main controls for the editor, and the question before closing. The clock and
 * the dialogs are test doubles, so titles can be compared to the minute and answers are given in
 * advance. File contents are built in memory by bankFileOf and written to the test's directory.
 */
#include "app/exit_question.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "support/window_fixture.h"

#include "platform/click_label.h"
#include "platform/text_box.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>

namespace zorb::test {
namespace {

using MainWindowTest = WindowTest;

// Makes a bank file of one header and the given number of equal movements. Both kinds of record
// are 45 bytes long with the line feed: 10 + 34 + 1 for the header, 6 + 28 + 10 + 1 for a
// movement.
QByteArray bankFileOf(int movements) {
    QByteArray header = "1     I0GO" + QByteArray(34, ' ') + '\n';
    QByteArray movement =
        "A70305" + QByteArray(28, ' ') + QByteArray("100000").leftJustified(10) + '\n';
    return header + movement.repeated(movements);
}

// The icon the program installs, built into it: the window needs no install to show it.
TEST_F(MainWindowTest, ShowsTheProgramsIconAtEverySize) {
    const QIcon icon = window->windowIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // The size is compared afterwards because a pixmap may come out smaller than asked, and
        // the pixel positions below depend on it.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Green inside the grey frame, the Z across the middle white (partly, at 16 pixels).
        EXPECT_EQ(image.pixelColor(size / 8, size / 2), QColor(0, 128, 0));
        EXPECT_GT(image.pixelColor(size / 2, size / 2).red(), 160);
    }
}

// The count is the number of whole 45-byte records less the header. Three movements make 180
// bytes, so 4 - 1 = 3; the torn file has 135 + 6 = 141 bytes, which still hold 3 records and give
// 2. The empty file must give 0 and not -1.
TEST_F(MainWindowTest, BankTitleCountsMovementsFromTheFileLength) {
    start();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* count;
    } cases[] = {
        {"header only", bankFileOf(0), " 0"},
        {"three movements", bankFileOf(3), " 3"},
        {"a torn last record counts whole records", bankFileOf(2) + "A70306", " 2"},
        {"an empty file has no movements", QByteArray(), " 0"},
    };
    for (const Case& c : cases) {
        dir.write(QStringLiteral("cc.dat"), c.bytes);
        window->state.bankFileName = QStringLiteral("cc.dat");
        updateTitle(*window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorb v.1.0k by Q. Vasen - File: cc.dat") +
                                             c.count + QStringLiteral(" - Tue  22/12/2026  15:07"))
            << c.what;
    }
}

TEST_F(MainWindowTest, TextTitleNamesTheFileWithoutCount) {
    start();
    window->state.fileMode = 1;
    window->state.textFileName = QStringLiteral("telefoni.txt");
    // A one-digit day, month and hour show that the title pads them with zeros.
    clock.current = QDateTime(QDate(2027, 1, 3), QTime(9, 5));
    updateTitle(*window);
    EXPECT_EQ(
        window->windowTitle(),
        QStringLiteral("Zorb v.1.0k by Q. Vasen - File: telefoni.txt - Sun  03/01/2027  09:05"));
}

TEST_F(MainWindowTest, TitleStaysWhenTheBankFileLengthCannotBeTaken) {
    start();
    window->setWindowTitle(QStringLiteral("before"));
    // No name, a file that does not exist, and a directory: in each case the old title must stay
    // whole.
    for (const char* name : {"", "missing.dat", "."}) {
        window->state.bankFileName = QString::fromLatin1(name);
        updateTitle(*window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("before")) << '"' << name << '"';
    }
}

QRect gridTwips(const MainWindow& w) {
    const QRect g = w.Grid1->geometry();
    return QRect(pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()),
                 pixelsToTwips(g.height()));
}

TEST_F(MainWindowTest, GridFillsTheWindowBelowTheCommandRowOnEveryResize) {
    start();
    // The expected height is 400 - 65 = 335 pixels and the width 600 - 1 = 599.
    window->resize(600, 400);
    QCoreApplication::processEvents();
    // 980 twips are 65 pixels; the grid keeps 20 twips (one pixel) free at the right.
    EXPECT_EQ(window->Grid1->geometry(), QRect(0, 65, 599, 335));

    const QRect before = window->Grid1->geometry();
    // At 15 twips to the pixel, 50 pixels are 750 twips, which would leave the grid a negative
    // height.
    window->resize(600, 50); // lower than 980 twips: the grid stays
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Grid1->geometry(), before);
}

TEST_F(MainWindowTest, MinimisingKeepsTheGridAndRestoringRefitsIt) {
    start();
    window->resize(600, 400);
    QCoreApplication::processEvents();
    const QRect fitted = window->Grid1->geometry();

    window->setWindowState(Qt::WindowMinimized);
    // A size that differs from the fitted one, so a refit while minimised would show in the grid's
    // geometry.
    window->resize(300, 200); // whatever the platform reports while minimised
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Grid1->geometry(), fitted);

    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    // The 15 twips are the one pixel kept free at the right.
    EXPECT_EQ(gridTwips(*window).width(), pixelsToTwips(window->width()) - 15);
    EXPECT_EQ(window->Grid1->height(), window->height() - 65);
}

TEST_F(MainWindowTest, EditorHidesTheMainControlsAndGivesThemBack) {
    start();
    // The chooser is shown beforehand, so that finding it visible later proves hideMainControls
    // left it alone.
    window->Picture5->show();
    // Text5 lies in the strip. Hiding it here tells apart giving the strip back from showing each
    // control in it, which would bring Text5 back too.
    window->Text5->hide(); // as text mode leaves it
    hideMainControls(*window);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             window->Picture3, window->Label1, window->Label2, window->Label3, window->Command1,
             window->Command7, window->Command16, window->Command34, window->Command37})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    for (QWidget* kept : std::initializer_list<QWidget*>{window->Grid1, window->Picture5,
                                                         window->Command35, window->Command36})
        EXPECT_FALSE(kept->isHidden()) << kept->objectName().toStdString();

    showMainControls(*window);
    for (QWidget* shown :
         std::initializer_list<QWidget*>{window->Picture3, window->Label1, window->Command1,
                                         window->Command34, window->Command37})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_TRUE(window->Text5->isHidden()) << "the strip keeps what the mode gave it";
}

TEST_F(MainWindowTest, CloseAsksAndOnlyYesCloses) {
    start();
    // The answer is set before close(), which asks the question while it runs. False stands for
    // No, and close() then returns false because the event was refused.
    dialogs.expectQuestion(false);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    dialogs.expectQuestion(true);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());

    // Both attempts must have asked. The size is asserted first, since an empty transcript would
    // let the loop below pass without checking anything.
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    for (const DialogRecord& r : dialogs.transcript) {
        EXPECT_EQ(r.kind, DialogRecord::Question);
        EXPECT_EQ(r.title, QStringLiteral("Zorb v.1.0k by Q. Vasen"));
        EXPECT_EQ(r.text, QStringLiteral("Sei sicuro di voler uscire dal programma ?"));
        EXPECT_EQ(r.icon, DialogIcon::Question);
    }
}

} // namespace
} // namespace zorb::test
