#include "charts/chart_window.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "bank/italian_names.h"
#include "bank/report_lines.h"
#include "charts/chart_commands.h"
#include "charts/chart_pictures.h"
#include "platform/dialogs.h"
#include "platform/safe_replace.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace zorb {

namespace {

// The view's picture as a PDF page, drawn as vectors, or as a PNG of its pixels.
QByteArray pictureOf(QChartView& view, bool pdf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (pdf) {
        QPdfWriter writer(&buffer);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(view.chart()->title());
        QPainter painter(&writer);
        view.render(&painter, QRectF(painter.viewport()), view.viewport()->rect());
    } else {
        view.grab().save(&buffer, "PNG");
    }
    return buffer.data();
}

} // namespace

ZoomingChartView::ZoomingChartView(QWidget* parent) : QChartView(parent) {
    setRubberBand(QChartView::HorizontalRubberBand);
    setRenderHint(QPainter::Antialiasing);
}

void ZoomingChartView::wheelEvent(QWheelEvent* event) {
    QChart* c = chart();
    const QRectF area = c->plotArea();
    const int delta = event->angleDelta().y();
    if (delta == 0 || c->series().isEmpty() || (delta < 0 && !c->isZoomed()))
        return;
    // Around the mouse: the time under it stays where it is.
    const qreal factor = delta > 0 ? 0.8 : 1.25;
    const qreal x = std::clamp(event->position().x(), area.left(), area.right());
    c->zoomIn(
        QRectF(x - (x - area.left()) * factor, area.top(), area.width() * factor, area.height()));
    event->accept();
}

ChartWindow::ChartWindow(MainWindow& w) : QWidget(&w, Qt::Window), w_(w) {
    setWindowTitle(QStringLiteral("Grafico del saldo"));
    setAccessibleName(QStringLiteral("Grafico del saldo"));
    resize(860, 520);
    tabs = new QTabWidget(this);
    const char* captions[] = {"Saldo", "Entrate e uscite", "Dove vanno i soldi"};
    for (int t = 0; t < 3; ++t) {
        views[t] = new ZoomingChartView(tabs);
        tabs->addTab(views[t], QString::fromLatin1(captions[t]));
        views[t]->setAccessibleName(QStringLiteral("Grafico ") + QString::fromLatin1(captions[t]));
    }
    views[groupsTab]->setRubberBand(QChartView::NoRubberBand);
    wholeView = new QPushButton(QStringLiteral("Vista intera"), this);
    saveButton = new QPushButton(QStringLiteral("Salva immagine…"), this);
    auto* closeButton = new QPushButton(QStringLiteral("Chiudi"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(wholeView);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(tabs, &QTabWidget::currentChanged, this, [this] { drawCurrentIfStale(); });
    connect(wholeView, &QPushButton::clicked, this,
            [this] { views[tabs->currentIndex()]->chart()->zoomReset(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveImage(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&w, &MainWindow::registerRead, this, [this] { followRead(); });
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ChartWindow::showListed() {
    const SharedState& s = w_.state;
    if (s.listedQuery) {
        series_ = listedSeries(s.listedBytes, *s.listedQuery);
        euro_ = s.listedQuery->euro;
    } else {
        series_ = {};
    }
    groups_.reset();
    dayTimes_.clear();
    dayTimes_.reserve(std::size_t(series_.days.size()));
    for (const DayPoint& d : series_.days)
        dayTimes_.push_back(timeOf(d.day));
    setWindowTitle(QStringLiteral("Grafico del saldo - ") + s.bankFileName);
    stale_.fill(true);
    drawCurrentIfStale();
    show();
    raise();
    activateWindow();
}

void ChartWindow::followRead() {
    if (isVisible())
        showListed();
}

void ChartWindow::drawCurrentIfStale() {
    const int tab = tabs->currentIndex();
    if (tab >= 0 && stale_[std::size_t(tab)])
        draw(tab);
}

void ChartWindow::draw(int tab) {
    stale_[std::size_t(tab)] = false;
    QChart* chart = nullptr;
    switch (tab) {
    case balanceTab:
        chart = balanceChart(series_.days, euro_);
        for (QAbstractSeries* s : chart->series())
            if (s->name() == QLatin1String("Saldo"))
                connect(static_cast<QLineSeries*>(s), &QLineSeries::hovered, this,
                        [this](const QPointF& point, bool on) {
                            if (on)
                                QToolTip::showText(QCursor::pos(), balanceTipAt(point.x()));
                            else
                                QToolTip::hideText();
                        });
        break;
    case monthsTab:
        chart = monthsChart(series_.months, euro_);
        break;
    default:
        // Only when looked at: most openings are for the balance.
        if (!groups_) {
            const SharedState& s = w_.state;
            groups_ = s.listedQuery ? spendingGroups(s.listedBytes, *s.listedQuery)
                                    : QList<SpendingGroup>();
        }
        chart = groupsChart(*groups_, euro_);
        if (!chart->series().isEmpty()) {
            auto* bars = static_cast<QHorizontalBarSeries*>(chart->series().first());
            auto* axis = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).first());
            connect(
                bars, &QHorizontalBarSeries::clicked, this,
                [this, axis, shown = std::min<qsizetype>(groups_->size(), groupBars)](int index,
                                                                                      QBarSet*) {
                    const QString words = axis->at(index);
                    // The bar of the other groups stands for no one search.
                    if (std::any_of(groups_->begin(), groups_->begin() + shown,
                                    [&words](const SpendingGroup& g) { return g.words == words; }))
                        // After the click: the search's read draws this chart anew.
                        QMetaObject::invokeMethod(
                            this, [this, words] { searchGroup(w_, words); }, Qt::QueuedConnection);
                });
        }
        break;
    }
    QChart* old = views[std::size_t(tab)]->chart();
    views[std::size_t(tab)]->setChart(chart);
    delete old; // never from its own events: a bar's click searches once it is over
}

QString ChartWindow::balanceTipAt(qreal time) const {
    if (dayTimes_.empty())
        return QString();
    auto after = std::lower_bound(dayTimes_.begin(), dayTimes_.end(), time);
    if (after == dayTimes_.end() ||
        (after != dayTimes_.begin() && time - after[-1] < *after - time))
        --after;
    const DayPoint& d = series_.days[after - dayTimes_.begin()];
    return italianWeekdayName(d.day) + QLatin1Char(' ') +
           d.day.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("\nSaldo ") +
           amountText(d.balance, euro_) +
           (euro_ ? QStringLiteral(" euro") : QStringLiteral(" lire"));
}

void ChartWindow::saveImage() {
    const QString name = w_.dialogs.chooseFileToSave(
        QStringLiteral("Salva immagine"), QDir::current().filePath(QStringLiteral("grafico.png")),
        QStringLiteral("Immagine PNG (*.png);;Documento PDF (*.pdf)"));
    if (name.isEmpty())
        return;
    const bool pdf = name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const QByteArray picture = pictureOf(*views[std::size_t(tabs->currentIndex())], pdf);
    const WriteOutcome written = replaceWholeFile(w_.clock, name, picture);
    if (!written.failure.isEmpty())
        showFailure(w_, written.failure);
    else
        showNotice(w_, QStringLiteral("Immagine salvata in ") + name + QStringLiteral(" !"));
}

void connectChartWindow(MainWindow& w) {
    setChartOpener(w, [&w, window = QPointer<ChartWindow>()]() mutable {
        if (!window)
            window = new ChartWindow(w);
        window->showListed();
    });
}

} // namespace zorb
