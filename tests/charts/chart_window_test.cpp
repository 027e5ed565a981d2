#include "bank/bank_file.h"
#include "bank/register_fixture.h"
#include "charts/chart_pictures.h"
#include "charts/chart_window.h"
#include "platform/click_label.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/text_box.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QDateTimeAxis>
#include <QDir>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

namespace zorb::test {
namespace {

const std::vector<Movement> register5 = {
    {"01/01/26", "STIPENDIO GENNAIO", "1500000"},
    {"01/01/26", "PAGAMENTO CARTA COOP", "-50000"},
    {"15/01/26", "PRELIEVO BANCOMAT", "-200000"},
    {"03/02/26", "PAGAMENTO CARTA ESSO", "-1600000"},
    {"10/01/27", "", "-10000"},
};

const QColor lineColour(31, 95, 191);

// How many pixels of the image are near the colour.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) < 16 &&
                std::abs(p.green() - colour.green()) < 16 &&
                std::abs(p.blue() - colour.blue()) < 16)
                ++n;
        }
    return n;
}

class ChartWindowTest : public RegisterTest {
protected:
    void SetUp() override {
        connectChartWindow(*window);
        RegisterTest::SetUp();
    }
    QAction* command(const char* caption) const {
        for (QAction* a : window->Grid1->actions())
            if (a->text() == QString::fromUtf8(caption))
                return a;
        return nullptr;
    }
    ChartWindow* chartWindow() const { return window->findChild<ChartWindow*>(); }
    ChartWindow& openChart() {
        command("Grafico del saldo")->trigger();
        ChartWindow* c = chartWindow();
        EXPECT_TRUE(c && c->isVisible());
        return *c;
    }
    static QChart* chartOf(ChartWindow& c, int tab) {
        c.tabs->setCurrentIndex(tab);
        return c.views[std::size_t(tab)]->chart();
    }
    static QLineSeries* lineNamed(QChart* chart, const char* name) {
        for (QAbstractSeries* s : chart->series())
            if (s->name() == QLatin1String(name))
                return static_cast<QLineSeries*>(s);
        return nullptr;
    }
    static QValueAxis* valueAxisOf(QChart* chart, Qt::Orientation o) {
        return static_cast<QValueAxis*>(chart->axes(o).first());
    }
    static QImage imageOf(ChartWindow& c, int tab) {
        c.tabs->setCurrentIndex(tab);
        return c.views[std::size_t(tab)]->grab().toImage();
    }
    void search(const QString& text) {
        window->Text4->setText(text);
        window->Command3->click();
    }
};

TEST_F(ChartWindowTest, TheBalanceLineIsGivenEachDaysClosingBalanceAndDrawn) {
    readMovements(register5);
    ChartWindow& c = openChart();
    QChart* chart = chartOf(c, balanceTab);
    QLineSeries* line = lineNamed(chart, "Saldo");
    ASSERT_TRUE(line);
    const QList<QPointF> expected = {
        {timeOf(QDate(2026, 1, 1)), 1450000},
        {timeOf(QDate(2026, 1, 15)), 1250000},
        {timeOf(QDate(2026, 2, 3)), -350000},
        {timeOf(QDate(2027, 1, 10)), -360000},
    };
    EXPECT_EQ(line->points(), expected);
    QLineSeries* zero = lineNamed(chart, "Zero");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->points(),
              (QList<QPointF>{{expected.first().x(), 0}, {expected.last().x(), 0}}));
    const QValueAxis* values = valueAxisOf(chart, Qt::Vertical);
    EXPECT_LT(values->min(), -360000);
    EXPECT_GT(values->max(), 1450000);
    EXPECT_EQ(values->titleText(), QStringLiteral("Lire"));

    const QImage image = imageOf(c, balanceTab);
    EXPECT_GT(pixelsOf(image, lineColour), 200) << "the line is drawn in its colour";
    EXPECT_GT(pixelsOf(image, Qt::darkGray), 50) << "the zero line";

    EXPECT_EQ(c.balanceTipAt(timeOf(QDate(2026, 1, 14))),
              QStringLiteral("Giovedi' 15/01/26\nSaldo 1.250.000 lire"));
    EXPECT_EQ(c.balanceTipAt(0), QStringLiteral("Giovedi' 01/01/26\nSaldo 1.450.000 lire"));
    EXPECT_EQ(c.balanceTipAt(1e15), QStringLiteral("Domenica 10/01/27\nSaldo -360.000 lire"));

    // A read in euro draws in euro.
    window->state.euroMode = 1;
    clickRead();
    chart = chartOf(c, balanceTab);
    EXPECT_DOUBLE_EQ(lineNamed(chart, "Saldo")->points().first().y(), 1450000 / 1936.27);
    EXPECT_EQ(valueAxisOf(chart, Qt::Vertical)->titleText(), QStringLiteral("Euro"));
    EXPECT_EQ(c.balanceTipAt(0), QStringLiteral("Giovedi' 01/01/26\nSaldo 748,86 euro"));
}

TEST_F(ChartWindowTest, MonthBarsWithTheirNetAndTheGroupsLargestOnTop) {
    readMovements(register5);
    ChartWindow& c = openChart();
    QChart* months = chartOf(c, monthsTab);
    auto* bars = static_cast<QBarSeries*>(months->series().first());
    ASSERT_EQ(bars->count(), 2);
    const QList<qreal> incomes = {1500000, 0, 0};
    const QList<qreal> outgoings = {-250000, -1600000, -10000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bars->barSets()[0]->at(i), incomes[i]) << i;
        EXPECT_EQ(bars->barSets()[1]->at(i), outgoings[i]) << i;
    }
    EXPECT_EQ(lineNamed(months, "Netto")->points(),
              (QList<QPointF>{{0, 1250000}, {1, -1600000}, {2, -10000}}));
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(months->axes(Qt::Horizontal).first())->categories(),
              (QStringList{"gen 26", "feb 26", "gen 27"}));
    EXPECT_GT(pixelsOf(imageOf(c, monthsTab), QColor(46, 139, 87)), 100) << "the income bars";

    QChart* groups = chartOf(c, groupsTab);
    auto* axis = static_cast<QBarCategoryAxis*>(groups->axes(Qt::Vertical).first());
    EXPECT_EQ(axis->categories(),
              (QStringList{"(senza causale)", "PRELIEVO BANCOMAT", "PAGAMENTO CARTA"}));
    auto* groupBars = static_cast<QHorizontalBarSeries*>(groups->series().first());
    const QList<qreal> values = {10000, 200000, 1650000};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(groupBars->barSets()[0]->at(i), values[i]) << i;
    EXPECT_GT(pixelsOf(imageOf(c, groupsTab), QColor(192, 57, 43)), 100);

    // A click on a bar lists its movements with their sum.
    c.resize(800, 500);
    QCoreApplication::processEvents();
    const QPointF bar = groups->mapToPosition(QPointF(values[2] / 2, 2), groupBars);
    ZoomingChartView* view = c.views[groupsTab];
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(groups->mapToScene(bar)));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Text4->text(), QStringLiteral("PAGAMENTO CARTA"));
    EXPECT_EQ(window->state.listedSearchText, QStringLiteral("PAGAMENTO CARTA"));
    EXPECT_EQ(chartOf(c, groupsTab)->axes(Qt::Vertical).size(), 1);
}

TEST_F(ChartWindowTest, PastEighteenMonthsTheYearsAreNamed) {
    readMovements(dailyMovements(600)); // from January 2026 to August 2027
    QChart* months = chartOf(openChart(), monthsTab);
    ASSERT_EQ(months->axes(Qt::Horizontal).size(), 2);
    auto* bars = static_cast<QBarCategoryAxis*>(months->axes(Qt::Horizontal)[0]);
    auto* years = static_cast<QCategoryAxis*>(months->axes(Qt::Horizontal)[1]);
    EXPECT_EQ(bars->count(), 20);
    EXPECT_FALSE(bars->labelsVisible());
    EXPECT_EQ(years->categoriesLabels(), (QStringList{"2026", "2027"}));
    EXPECT_EQ(years->endValue("2026"), 11.5);
}

TEST_F(ChartWindowTest, ManyGroupsShowTheLargestAndTheRestAsOneBar) {
    std::vector<Movement> movements;
    for (int i = 0; i < groupBars + 3; ++i)
        movements.push_back(
            {"01/01/26", QStringLiteral("SPESA %1").arg(i), QString::number(-1000 - i)});
    readMovements(movements);
    QChart* groups = chartOf(openChart(), groupsTab);
    const QStringList categories =
        static_cast<QBarCategoryAxis*>(groups->axes(Qt::Vertical).first())->categories();
    ASSERT_EQ(categories.size(), groupBars + 1);
    EXPECT_EQ(categories.first(), QStringLiteral("Altre 3 causali"));
    EXPECT_EQ(categories.last(), QStringLiteral("SPESA %1").arg(groupBars + 2));
    auto* bars = static_cast<QHorizontalBarSeries*>(groups->series().first());
    EXPECT_EQ(bars->barSets()[0]->at(0), 1000 + 1001 + 1002);
}

TEST_F(ChartWindowTest, ItFollowsEveryReadWhileOpen) {
    readMovements(register5);
    ChartWindow& c = openChart();
    search(QStringLiteral("PAGAMENTO CARTA"));
    EXPECT_EQ(lineNamed(chartOf(c, balanceTab), "Saldo")->points(),
              (QList<QPointF>{{timeOf(QDate(2026, 1, 1)), -50000},
                              {timeOf(QDate(2026, 2, 3)), -1650000}}));
    window->Text3->setText(QStringLiteral("15/01/26"));
    window->state.readAllOnce = 0;
    clickRead();
    EXPECT_EQ(lineNamed(chartOf(c, balanceTab), "Saldo")->points().first(),
              QPointF(timeOf(QDate(2026, 1, 15)), 1250000));
    c.close();
    window->Text3->clear();
    readMovements({{"01/01/26", "UNO", "1"}});
    EXPECT_EQ(lineNamed(chartOf(c, balanceTab), "Saldo")->points().size(), 3)
        << "a closed window does not draw";
}

TEST_F(ChartWindowTest, BadInputsDrawNoWrongScale) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* searchText;
        int points; // 0: the chart says there is nothing
    };
    const QByteArray header = bankFileOf({});
    const Case cases[] = {
        {"an empty register", header, nullptr, 0},
        {"a search that found nothing", bankFileOf(register5), "NIENTE", 0},
        {"one movement", bankFileOf({{"05/03/26", "UNO", "-700"}}), nullptr, 1},
        {"all on one day", bankFileOf({{"05/03/26", "UNO", "700"}, {"05/03/26", "DUE", "-200"}}),
         nullptr, 1},
        {"near the record's limit",
         bankFileOf({{"05/03/26", "A", "999999999"},
                     {"06/03/26", "A", "999999999"},
                     {"07/03/26", "B", "-999999999"}}),
         nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file.size() < 50)
            dialogs.expectBox(); // the read says the file holds no data
        readFile(c.file);
        if (c.searchText) {
            dialogs.transcript.clear();
            search(QString::fromLatin1(c.searchText));
        }
        ChartWindow& chart = openChart();
        for (int tab : {balanceTab, monthsTab}) {
            QChart* drawn = chartOf(chart, tab);
            if (c.points == 0) {
                EXPECT_EQ(drawn->title(), nothingToDraw);
                EXPECT_TRUE(drawn->series().isEmpty());
                EXPECT_TRUE(drawn->axes().isEmpty());
            } else {
                const QValueAxis* values = valueAxisOf(drawn, Qt::Vertical);
                EXPECT_LE(values->min(), 0);
                EXPECT_GE(values->max(), 0);
                EXPECT_LT(values->min(), values->max());
            }
            EXPECT_FALSE(imageOf(chart, tab).isNull());
        }
        if (c.points == 1) {
            const auto* time = static_cast<QDateTimeAxis*>(
                chartOf(chart, balanceTab)->axes(Qt::Horizontal).first());
            EXPECT_EQ(time->min().date(), QDate(2026, 3, 4)) << "a day either side";
            EXPECT_EQ(time->max().date(), QDate(2026, 3, 6));
        }
        if (c.points == 3) {
            EXPECT_EQ(lineNamed(chartOf(chart, balanceTab), "Saldo")->points()[1].y(), 1999999998);
            EXPECT_GT(pixelsOf(imageOf(chart, balanceTab), lineColour), 100);
        }
        chart.close();
    }
}

TEST_F(ChartWindowTest, ShortcutsWorkWithTheGridOrAnyBoxFocusedAndEscapeCloses) {
    readMovements(register5);
    for (QWidget* focused : std::initializer_list<QWidget*>{window->Grid1, window->Text3,
                                                            window->Text4, window->Text5}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focused->setFocus();
        window->Grid1->cells().setCell(1, 0, QString());
        QTest::keyClick(focused, Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(cell(1, 0).startsWith(QStringLiteral("Riepilogo"))) << "Ctrl+R";
        QTest::keyClick(focused, Qt::Key_G, Qt::ControlModifier);
        ChartWindow* c = chartWindow();
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isVisible()) << "Ctrl+G";
        QTest::keyClick(c->views[0], Qt::Key_Escape);
        EXPECT_FALSE(c->isVisible()) << "Escape";
    }
}

TEST_F(ChartWindowTest, TheMenuItemsTheirShortcutsAndHelpTexts) {
    const struct {
        const char* caption;
        QKeySequence keys;
        int help;
    } items[] = {
        {"Grafico del saldo", QKeySequence(Qt::CTRL | Qt::Key_G), 56},
        {"Riepilogo", QKeySequence(Qt::CTRL | Qt::Key_R), 57},
        {"Dove vanno i soldi", QKeySequence(), 58},
    };
    for (const auto& item : items) {
        QAction* a = command(item.caption);
        ASSERT_TRUE(a) << item.caption;
        EXPECT_EQ(a->shortcut(), item.keys) << item.caption;
        emit a->hovered();
        EXPECT_EQ(window->state.helpIndex, item.help);
        EXPECT_FALSE(window->state.helpTexts[item.help].isEmpty());
    }
}

TEST_F(ChartWindowTest, SaveImageWritesPngOrPdfOrSaysWhyNot) {
    readMovements(register5);
    ChartWindow& c = openChart();
    QString chosen;
    const std::pair<const char*, QByteArray> cases[] = {
        {"saldo.png", "\x89PNG\r\n"},
        {"saldo.PDF", "%PDF-"},
    };
    for (const auto& [name, start] : cases) {
        chosen = QDir(dir.path()).filePath(QString::fromLatin1(name));
        dialogs.expectFileChoice(chosen);
        c.saveButton->click();
        EXPECT_TRUE(fileBytes(chosen).startsWith(start)) << name;
        EXPECT_EQ(messages.last(), QStringLiteral("Immagine salvata in ") + chosen + " !");
    }
    // The page is drawn as text and lines, not pixels.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {chosen, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "is poppler-utils installed?";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Saldo a fine giornata"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.000.000"))) << text.toStdString();

    dialogs.expectFileChoice(QString()); // the user gave up
    c.saveButton->click();
    chosen = QDir(dir.path()).filePath(QStringLiteral("manca/saldo.png"));
    dialogs.expectFileChoice(chosen);
    c.saveButton->click();
    ASSERT_FALSE(redMessages.isEmpty());
    EXPECT_TRUE(redMessages.last().contains(QStringLiteral("saldo.png")));
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(ChartWindowTest, TheWheelAndWholeViewZoomTheTimeAxisAndBack) {
    readMovements(register5);
    ChartWindow& c = openChart();
    c.resize(800, 500);
    QChart* chart = chartOf(c, balanceTab);
    QTest::qWait(0);
    const auto* time = static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).first());
    const QDateTime min = time->min();
    const QDateTime max = time->max();
    const double lowest = valueAxisOf(chart, Qt::Vertical)->min();
    QWheelEvent wheel(chart->plotArea().center(), c.views[0]->mapToGlobal(QPoint()), {}, {0, 120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.views[0]->viewport(), &wheel);
    EXPECT_GT(time->min(), min);
    EXPECT_LT(time->max(), max);
    EXPECT_EQ(valueAxisOf(chart, Qt::Vertical)->min(), lowest) << "only time zooms";
    c.wholeView->click();
    EXPECT_EQ(time->min(), min);
    EXPECT_EQ(time->max(), max);

    // A rubber band over the middle, then the right button back out: the values stay.
    QWidget* viewport = c.views[0]->viewport();
    const QRectF area = chart->plotArea();
    const int y = int(area.center().y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(int(area.left() + area.width() / 3), y));
    QTest::mouseMove(viewport, QPoint(int(area.left() + area.width() / 2), y + 5));
    QTest::mouseRelease(viewport, Qt::LeftButton, {},
                        QPoint(int(area.left() + 2 * area.width() / 3), y + 10));
    const qint64 band = time->min().msecsTo(time->max());
    EXPECT_LT(band, min.msecsTo(max) / 2);
    EXPECT_EQ(valueAxisOf(chart, Qt::Vertical)->min(), lowest);
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(int(area.center().x()), y));
    EXPECT_NEAR(double(time->min().msecsTo(time->max())), 2.0 * double(band), 1000.0);
    EXPECT_EQ(valueAxisOf(chart, Qt::Vertical)->min(), lowest);
}

TEST_F(ChartWindowTest, SummaryRowsInTheGridPrintedAndExportedAsARead) {
    dir.write(QStringLiteral("zorbx.xls"), "vecchio");
    readMovements(register5);
    command("Riepilogo")->trigger();
    const QList<QStringList> expected = {
        {"Riepilogo di conto", "", "", "", ""},
        {"Gennaio 2026", "1.500.000", "-250.000", "1.250.000", "1.250.000"},
        {"Febbraio 2026", "0", "-1.600.000", "-1.600.000", "-350.000"},
        {"Gennaio 2027", "0", "-10.000", "-10.000", "-360.000"},
        {"", "", "", "", ""},
        {"Anno 2026", "1.500.000", "-1.850.000", "-350.000", "-350.000"},
        {"Anno 2027", "0", "-10.000", "-10.000", "-360.000"},
        {"", "", "", "", ""},
        {"Tutto il periodo", "1.500.000", "-1.860.000", "-360.000", "-360.000"},
        {"", "", "", "", ""},
    };
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row(int(i) + 1), expected[i]) << i;
    EXPECT_EQ(fileBytes(QDir(dir.path()).filePath("zorbx.xls")), "vecchio")
        << "a read from the start exports nothing";

    // A click picks nothing up: the rows are no movements.
    clickCell(2, 0);
    EXPECT_EQ(window->state.selectedRecordNumber, 0);
    for (int c = 2; c <= 4; ++c)
        clickCell(2, c);
    for (const TextBox* box : {window->Text3, window->Text4, window->Text5})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();

    // From a date, with the printer on: printed and exported.
    QTest::mouseClick(window->Label2, Qt::LeftButton);
    window->Text3->setText(QStringLiteral("03/02/26"));
    dialogs.expectQuestion(true); // the read prints
    clickRead();
    dialogs.expectQuestion(true);
    QTest::keyClick(window->Grid1, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(printer.jobs.size(), 2u);
    const QString rule = QLatin1Char(' ') + QString(72, QLatin1Char('='));
    EXPECT_EQ(
        printer.jobs[1],
        (QStringList{
            rule, "  Riepilogo di conto dal 03/02/26 il 22/12/26",
            "  Periodo                 Entrate       Uscite        Netto        Saldo", rule,
            "  Febbraio 2026                 0   -1.600.000   -1.600.000     -350.000",
            "  Gennaio 2027                  0      -10.000      -10.000     -360.000",
            "  Anno 2026                     0   -1.600.000   -1.600.000     -350.000",
            "  Anno 2027                     0      -10.000      -10.000     -360.000",
            "  Tutto il periodo              0   -1.610.000   -1.610.000     -360.000", rule}));
    EXPECT_EQ(fileBytes(QDir(dir.path()).filePath("zorbx.xls")),
              "Riepilogo di conto dal 03/02/26\t\r\n"
              "Febbraio 2026\t0\t-1.600.000\t-1.600.000\t-350.000\t\r\n"
              "Gennaio 2027\t0\t-10.000\t-10.000\t-360.000\t\r\n"
              "Anno 2026\t0\t-1.600.000\t-1.600.000\t-350.000\t\r\n"
              "Anno 2027\t0\t-10.000\t-10.000\t-360.000\t\r\n"
              "Tutto il periodo\t0\t-1.610.000\t-1.610.000\t-360.000\t\r\n\r\n");
}

TEST_F(ChartWindowTest, NothingReadNothingSummed) {
    command("Riepilogo")->trigger();
    command("Dove vanno i soldi")->trigger();
    EXPECT_EQ(messages,
              (QStringList{"Nessun movimento da mostrare !", "Nessun movimento da mostrare !"}));
    readMovements({{"01/01/26", "STIPENDIO", "100"}});
    command("Dove vanno i soldi")->trigger();
    EXPECT_EQ(messages.last(), QStringLiteral("Nessuna uscita da mostrare !"));
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("STIPENDIO")) << "the read stays shown";

    // A movement on no real day is left out, and said so.
    QByteArray file = bankFileOf({{"01/01/26", "STIPENDIO", "100"}, {"02/01/26", "SPESA", "-5"}});
    file.replace(2 * recordLength, dateKeyLength, "B60231");
    readFile(file);
    command("Riepilogo")->trigger();
    EXPECT_EQ(row(2), (QStringList{"Gennaio 2026", "100", "0", "100", "100"}));
    EXPECT_EQ(redMessages.last(),
              QStringLiteral("1 movimento senza una data valida non e' contato !"));
}

TEST_F(ChartWindowTest, WhereTheMoneyGoesRowsAndAClickListsTheGroup) {
    readMovements(register5);
    command("Dove vanno i soldi")->trigger();
    const QList<QStringList> expected = {
        {"Dove vanno i soldi di conto", "", "", ""},
        {"PAGAMENTO CARTA", "2", "-1.650.000", "88,7%"},
        {"PRELIEVO BANCOMAT", "1", "-200.000", "10,8%"},
        {"(senza causale)", "1", "-10.000", "0,5%"},
        {"", "", "", ""},
        {"TOTALE USCITE", "4", "-1.860.000", ""},
    };
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row(int(i) + 1), expected[i]) << i;

    clickCell(4, 0);
    EXPECT_EQ(messages.last(), QStringLiteral("Una causale vuota non si puo' cercare !"));
    clickCell(3, 2);
    EXPECT_EQ(window->Text4->text(), QStringLiteral("PRELIEVO BANCOMAT"));
    EXPECT_EQ(cell(3, 3).trimmed(), QStringLiteral("PRELIEVO BANCOMAT"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("-200.000")) << "the sum of what was found";
    EXPECT_EQ(rowOfMovement(3), 3);

    // The summary of that search.
    command("Riepilogo")->trigger();
    EXPECT_EQ(cell(1, 0), QStringLiteral("Riepilogo di conto, ricerca PRELIEVO BANCOMAT"));
    EXPECT_EQ(row(2), (QStringList{"Gennaio 2026", "0", "-200.000", "-200.000", "-200.000"}));
}

} // namespace
} // namespace zorb::test
