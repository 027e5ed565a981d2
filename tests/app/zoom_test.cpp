#include "app/wiring.h"
#include "app/zoom.h"
#include "app/zoom_steps.h"
#include "platform/caption_button.h"
#include "platform/click_label.h"
#include "platform/drag_panel.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "support/window_fixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace zorb::test {
namespace {

TEST(ZoomSteps, StepUpAndDownAndStopAtTheEnds) {
    struct Case {
        int from, larger, smaller;
    } cases[] = {
        {100, 125, 100}, {125, 150, 100}, {175, 200, 150}, {200, 250, 175},
        {250, 300, 200}, {300, 300, 250}, {130, 150, 125}, // between steps: the next one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(largerZoom(c.from), c.larger) << c.from;
        EXPECT_EQ(smallerZoom(c.from), c.smaller) << c.from;
    }
    for (const int stored : {0, -100, 99, 130, 301, 1000})
        EXPECT_EQ(knownZoom(stored), 0) << stored;
    for (const int step : zoomSteps)
        EXPECT_EQ(knownZoom(step), step);
}

TEST(ZoomSteps, FirstStartCoversAtMostThreeFifthsOfTheScreen) {
    const QSize window(545, 361);
    struct Case {
        QSize room;
        int zoom;
    } cases[] = {
        {{800, 600}, 100},   // even 100% covers more: 100% all the same
        {{1366, 740}, 100},  // 125% would be 451 of 740 lines
        {{1920, 1050}, 150}, // 175% would be 632 of 1050 lines
        {{2560, 1410}, 200}, {{3840, 2130}, 300}, {{5000, 3000}, 300}, // the largest step at most
        {{909, 2000}, 100},  // the width binds as well: 545 is 59.96% of 909
        {{1817, 2000}, 200}, // 1090 is 59.99% of 1817
        {{1816, 2000}, 175}, // and 60.02% of 1816
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstZoom(c.room, window), c.zoom) << c.room.width() << "x" << c.room.height();
}

QByteArray bankFile() {
    const QByteArray movement =
        "A70305" + QByteArray("SPESA").leftJustified(28) + QByteArray("-100000").leftJustified(10);
    return "3     I0GO" + QByteArray(34, ' ') + '\n' + (movement + '\n').repeated(3);
}

class ZoomTest : public WindowTest {
protected:
    void SetUp() override {
        dir.write(QStringLiteral("zorb.cfg"),
                  "Zorb\r\nFile di conto corrente:\r\n*conto.dat\r\nQuaderni di testo:\r\n"
                  ">telefoni.txt\r\n>vocabolario.txt\r\n>zorb.log\r\nModem:\r\n"
                  ":9600,n,8,1*1\r\nPrefissi:\r\n&0*1*02\r\n");
        dir.write(QStringLiteral("conto.dat"), bankFile());
        for (const char* notebook : {"telefoni.txt", "vocabolario.txt", "zorb.log"})
            dir.write(QLatin1String(notebook), "ROSSI 02 1234567\r\n");
        start();
    }

    // What a user types: the key pressed and released where the focus is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void zoomTo(int percent) {
        while (zoomPercent() < percent)
            press(Qt::Key_Plus);
        ASSERT_EQ(zoomPercent(), percent);
    }

    void toTextMode() {
        QTest::mouseClick(window->Label3, Qt::LeftButton);
        ASSERT_EQ(window->state.fileMode, 1);
    }

    // Every control the layout places, by name: on the window and on its panels.
    std::map<QString, QRect> layout() const {
        std::map<QString, QRect> geometries{{QStringLiteral("Form1"), window->geometry()}};
        geometries[QStringLiteral("Form1")].moveTo(0, 0); // the place may change to stay whole
        for (QWidget* container : std::initializer_list<QWidget*>{
                 window.get(), window->Picture3, window->Picture5, window->Picture1})
            for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!c->isWindow())
                    geometries[c->objectName()] = c->geometry();
        return geometries;
    }

    // The grid's own lengths: its columns, rows, heading and scroll bar.
    std::vector<int> gridLengths() const {
        const Grid& g = *window->Grid1;
        std::vector<int> lengths{g.rowHeight(0), g.horizontalHeader()->height(),
                                 g.verticalScrollBar()->sizeHint().width()};
        for (int c = 0; c < g.cols(); ++c)
            lengths.push_back(g.columnWidth(c));
        return lengths;
    }

    void expectLayoutTimes(const std::map<QString, QRect>& at100, const std::vector<int>& grid100,
                           int times) const {
        for (const auto& [name, geometry] : layout()) {
            const QRect expected(at100.at(name).topLeft() * times, at100.at(name).size() * times);
            EXPECT_EQ(geometry, expected) << name.toStdString();
        }
        std::vector<int> grown;
        for (const int length : grid100)
            grown.push_back(length * times);
        EXPECT_EQ(gridLengths(), grown);
    }

    // Every caption wider or taller than the room its control gives it.
    QStringList clippedCaptions() const {
        QStringList clipped;
        for (const CaptionButton* b : window->findChildren<CaptionButton*>()) {
            // The caption's width is the style's; its height may reach the bevel.
            const QRect room = b->captionRoom();
            const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            if (b->fontMetrics().horizontalAdvance(b->text()) > room.width() ||
                b->fontMetrics().height() > b->height() - 2 * frame ||
                b->shownCaption() != b->text())
                clipped.append(b->objectName() + QLatin1Char(' ') + b->text());
        }
        for (const QLabel* l : window->findChildren<QLabel*>()) {
            // The label's own measure of its text, frame, margin and indent.
            const QSize needed = l->sizeHint();
            if (!l->text().isEmpty() &&
                (needed.width() > l->width() || needed.height() > l->height()))
                clipped.append(l->objectName() + QLatin1Char(' ') + l->text());
        }
        return clipped;
    }
};

TEST_F(ZoomTest, EveryGeometryGrowsExactlyTwiceAndThriceAndCtrl0GivesBackTheLayout) {
    for (const bool textMode : {false, true}) {
        SCOPED_TRACE(textMode ? "text" : "bank");
        if (textMode)
            toTextMode();
        const auto at100 = layout();
        const auto grid100 = gridLengths();
        ASSERT_GT(at100.size(), 60u);

        for (const int times : {2, 3}) {
            SCOPED_TRACE(times);
            zoomTo(100 * times);
            expectLayoutTimes(at100, grid100, times);
            EXPECT_DOUBLE_EQ(window->Text4->font().pointSizeF(), 8.25 * times);
            EXPECT_DOUBLE_EQ(window->Grid1->font().pointSizeF(), 8.25 * times);
            // As they are made ready to be shown.
            QMenu menu(window->Grid1);
            QMessageBox box;
            menu.ensurePolished();
            box.ensurePolished();
            EXPECT_DOUBLE_EQ(menu.font().pointSizeF(), 8.25 * times);
            EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 8.25 * times);
        }

        press(Qt::Key_0);
        EXPECT_EQ(zoomPercent(), 100);
        EXPECT_EQ(layout(), at100);
        EXPECT_EQ(gridLengths(), grid100);
        EXPECT_DOUBLE_EQ(window->Label10->font().pointSizeF(), 8.25);
    }
}

// What a handler lays out while the window is zoomed (a mode switch here) is in proportion.
TEST_F(ZoomTest, LayoutsMadeWhileZoomedAreInProportion) {
    const auto bank100 = layout();
    const auto bankGrid100 = gridLengths();
    toTextMode();
    const auto text100 = layout();
    const auto textGrid100 = gridLengths();
    QTest::mouseClick(window->Label3, Qt::LeftButton);
    ASSERT_EQ(window->state.fileMode, 0);

    zoomTo(200);
    toTextMode();
    expectLayoutTimes(text100, textGrid100, 2);
    QTest::mouseClick(window->Label3, Qt::LeftButton);
    expectLayoutTimes(bank100, bankGrid100, 2);
}

TEST_F(ZoomTest, EveryKeyStepsThroughTheZooms) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 125},
        {Qt::Key_Equal, Qt::ControlModifier, 150}, // "+" without Shift on many keyboards
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
        {Qt::Key_Plus, Qt::ControlModifier, 200},
        {Qt::Key_Plus, Qt::ControlModifier, 250},
        {Qt::Key_Plus, Qt::ControlModifier, 300},
        {Qt::Key_Plus, Qt::ControlModifier, 300},
        {Qt::Key_Minus, Qt::ControlModifier, 250},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 200},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100},
    };
    for (const Step& s : steps) {
        press(s.key, s.modifiers);
        EXPECT_EQ(zoomPercent(), s.zoom);
        EXPECT_EQ(window->Picture3->width(), zoomedPixels(545, s.zoom));
    }
    // Typed into a box, the keys zoom too and leave the text alone.
    window->Text4->setFocus();
    QTest::keyClicks(window->Text4, QStringLiteral("spesa"));
    press(Qt::Key_Plus);
    EXPECT_EQ(zoomPercent(), 125);
    EXPECT_EQ(window->Text4->text(), QStringLiteral("spesa"));
}

TEST_F(ZoomTest, NoCaptionIsClippedAtAnyStepInEitherMode) {
    window->Picture1->show(); // the call window
    window->Picture5->show(); // the chooser
    for (const bool textMode : {false, true}) {
        if (textMode) {
            press(Qt::Key_0);
            toTextMode();
        }
        for (const int zoom : zoomSteps) {
            SCOPED_TRACE(testing::Message() << (textMode ? "text " : "bank ") << zoom);
            zoomTo(zoom);
            QStringList clipped = clippedCaptions();
            // A quick-file caption too long for its button is shown from its start.
            clipped.removeAll(QStringLiteral("Command15 vocabolario"));
            EXPECT_EQ(clipped, QStringList());
        }
    }
}

TEST_F(ZoomTest, TheZoomIsSavedAndTheNextStartRestoresIt) {
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    EXPECT_EQ(settings.value(QLatin1String(zoomSetting)).toInt(), 150);
    const auto zoomed = layout();
    const auto grid = gridLengths();

    window =
        std::make_unique<MainWindow>(Services{dialogs, clock, serial, printer, phone, settings});
    EXPECT_EQ(zoomPercent(), 100) << "built at 100%";
    wireWindow(*window);
    start();
    EXPECT_EQ(zoomPercent(), 150);
    // Laid out at start as the keys laid it out.
    EXPECT_EQ(layout(), zoomed);
    EXPECT_EQ(gridLengths(), grid);
}

TEST_F(ZoomTest, WithoutASavedZoomTheScreenChoosesAndNothingIsWritten) {
    for (const QVariant& stored : {QVariant(), QVariant(130), QVariant(QStringLiteral("big"))}) {
        SCOPED_TRACE(stored.toString().toStdString());
        if (stored.isValid())
            settings.setValue(QLatin1String(zoomSetting), stored);
        else
            settings.remove(QLatin1String(zoomSetting));
        settings.sync();
        const QByteArray before = fileBytes(settings.fileName());
        window = std::make_unique<MainWindow>(
            Services{dialogs, clock, serial, printer, phone, settings});
        wireWindow(*window);
        start();
        const QSize room = window->screen()->availableGeometry().size();
        EXPECT_EQ(zoomPercent(), firstZoom(room, QSize(545, 361)));
        settings.sync();
        EXPECT_EQ(fileBytes(settings.fileName()), before);
    }
}

TEST_F(ZoomTest, AMaximisedWindowKeepsItsSizeAndTheGridFillsIt) {
    window->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    const QSize maximised = window->size();
    for (const int zoom : {200, 100}) {
        if (zoom == 100)
            press(Qt::Key_0);
        else
            zoomTo(zoom);
        EXPECT_EQ(window->size(), maximised);
        const int top = zoomedPixels(65, zoom);
        EXPECT_EQ(
            window->Grid1->geometry(),
            QRect(0, top, maximised.width() - zoomedPixels(1, zoom), maximised.height() - top));
    }
}

// The look, as a new user meets it.

TEST_F(ZoomTest, TheClientAreaHoldsEveryControlWhole) {
    for (const int zoom : {100, 200}) {
        zoomTo(zoom);
        const QRect client = window->rect();
        for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isWindow() && c != window->Grid1) {
                EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString();
            }
        }
        EXPECT_EQ(window->Label1->geometry().right(), client.right()) << "the currency switch";
    }
}

TEST_F(ZoomTest, GridRowsAreTallEnoughForTheFontAtEveryZoom) {
    for (const int zoom : {100, 150, 300}) {
        zoomTo(zoom);
        const Grid& g = *window->Grid1;
        const QFontMetrics metrics(g.font());
        // The text between the row's top and its grid line, descenders included.
        EXPECT_GE(g.rowHeight(0) - 1, metrics.height()) << zoom;
        EXPECT_GE(g.horizontalHeader()->height() - 1, metrics.height()) << zoom;
    }
    // Drawn: the comma of an amount reaches below the line of its digits.
    press(Qt::Key_0);
    window->Grid1->setTextMatrix(1, 4, QStringLiteral("1,5"));
    const QRect cell = window->Grid1->visualRect(window->Grid1->model()->index(0, 4));
    const QImage image = window->Grid1->viewport()->grab(cell).toImage();
    int lowestInk = -1;
    for (int y = 0; y < image.height() - 1; ++y) // the last line is the grid's
        for (int x = 0; x < image.width() - 1; ++x)
            if (qGray(image.pixel(x, y)) < 224)
                lowestInk = y;
    const QFontMetrics metrics(window->Grid1->font());
    const int baseline = (cell.height() - 1 - metrics.height()) / 2 + metrics.ascent();
    EXPECT_GT(lowestInk, baseline) << "the comma's tail is drawn";
}

TEST_F(ZoomTest, ALongQuickFileCaptionShowsFromItsStart) {
    toTextMode();
    auto* quick = static_cast<CaptionButton*>(window->Command15);
    EXPECT_EQ(quick->text(), QStringLiteral("vocabolario"));
    for (const int zoom : {100, 200}) {
        zoomTo(zoom);
        const QString shown = quick->shownCaption();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(QStringLiteral("vocabolario").startsWith(shown.chopped(1)))
            << shown.toStdString();
        EXPECT_GE(shown.size(), 4) << shown.toStdString();
        EXPECT_LE(quick->fontMetrics().horizontalAdvance(shown), quick->captionRoom().width());
    }
    EXPECT_EQ(quick->text(), QStringLiteral("vocabolario")) << "the whole name stays";
}

TEST_F(ZoomTest, EditBoxesAreWhiteAndLabelsAndPanelsGrey) {
    // A point of the control away from its frame and its text, as the window draws it.
    const auto colourInside = [this](QWidget* control) {
        const QImage image = window->grab().toImage();
        return image.pixelColor(control->mapTo(window.get(), QPoint(control->width() - 4, 4)));
    };
    const auto expectColour = [&](std::initializer_list<QWidget*> controls, QColor colour) {
        for (QWidget* control : controls)
            EXPECT_EQ(colourInside(control).name().toStdString(), colour.name().toStdString())
                << control->objectName().toStdString();
    };
    expectColour({window->Text3, window->Text4, window->Text5}, Qt::white);
    expectColour({window->Label10, window->Label4, window->Picture3}, QColor(192, 192, 192));
    window->Picture1->show(); // the call window
    expectColour({window->Text8}, Qt::white);
    expectColour({window->Label14, window->Picture1}, QColor(192, 192, 192));
    window->Picture5->show(); // the chooser, in front of it
    expectColour({window->List2}, Qt::white);
    expectColour({window->Label5, window->Picture5}, QColor(192, 192, 192));
}

TEST_F(ZoomTest, TheWindowStaysWholeOnItsScreen) {
    const QRect room = window->screen()->availableGeometry();
    ASSERT_LT(room.width(), zoomedPixels(545, 200)) << "the test's screen is small";
    // Placed as laid out while it fits.
    EXPECT_EQ(window->pos(), QPoint(209, 188));
    for (const int zoom : {125, 150, 175}) {
        zoomTo(zoom);
        const QRect frame = window->frameGeometry();
        // Along each side: whole when it fits, else from the screen's start (the title in view).
        if (frame.width() <= room.width())
            EXPECT_TRUE(frame.left() >= room.left() && frame.right() <= room.right()) << zoom;
        else
            EXPECT_EQ(frame.left(), room.left()) << zoom;
        if (frame.height() <= room.height())
            EXPECT_TRUE(frame.top() >= room.top() && frame.bottom() <= room.bottom()) << zoom;
        else
            EXPECT_EQ(frame.top(), room.top()) << zoom;
    }

    // Opened partly off the screen, it comes back whole when shown.
    press(Qt::Key_0);
    window =
        std::make_unique<MainWindow>(Services{dialogs, clock, serial, printer, phone, settings});
    wireWindow(*window);
    window->move(room.right() - 100, room.bottom() - 100);
    start();
    EXPECT_TRUE(room.contains(window->frameGeometry()));
}

} // namespace
} // namespace zorb::test
