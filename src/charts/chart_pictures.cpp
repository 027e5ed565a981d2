#include "charts/chart_pictures.h"

#include "bank/currency.h"
#include "bank/italian_names.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace zorb {

namespace {

const QColor balanceColour(31, 95, 191);
const QColor incomeColour(46, 139, 87);
const QColor outgoingColour(192, 57, 43);
const QColor netColour(40, 40, 40);

double shownValue(double lire, bool euro) {
    return euro ? lire / lirePerEuro : lire;
}

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// From the lowest to the highest value, zero always in view; a range of no width gets one.
QValueAxis* valueAxis(double lowest, double highest, bool euro) {
    auto* axis = new QValueAxis;
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (lowest == highest)
        highest = 1;
    axis->setRange(lowest, highest);
    axis->applyNiceNumbers(); // round ticks, the range only widened
    axis->setLabelFormat(euro ? QStringLiteral("%.2f") : QStringLiteral("%.0f"));
    axis->setTitleText(euro ? QStringLiteral("Euro") : QStringLiteral("Lire"));
    return axis;
}

QString monthCategory(const QDate& month) {
    return italianMonthName(month).left(3).toLower() + QLatin1Char(' ') +
           month.toString(QStringLiteral("yy"));
}

} // namespace

// Noon UTC is the same day in every time zone from UTC-11 to UTC+11, where the axis shows it;
// a day counted in local time costs a time zone look-up for each point.
qreal timeOf(const QDate& day) {
    constexpr qint64 epochDay = 2440588; // 1 January 1970
    constexpr qreal msecsPerDay = 86'400'000;
    return qreal(day.toJulianDay() - epochDay) * msecsPerDay + msecsPerDay / 2;
}

QChart* balanceChart(const QList<DayPoint>& days, bool euro) {
    if (days.isEmpty())
        return newChart(nothingToDraw);
    QChart* chart = newChart(QStringLiteral("Saldo a fine giornata"));
    QList<QPointF> points;
    points.reserve(days.size());
    double lowest = 0;
    double highest = 0;
    for (const DayPoint& d : days) {
        const double value = shownValue(d.balance, euro);
        points.append({timeOf(d.day), value});
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Saldo"));
    line->setPen(QPen(balanceColour, 2));

    // One day is drawn with a day either side, so the axis has a width.
    const qreal oneDay = 24 * 3600 * 1000.0;
    qreal first = points.first().x();
    qreal last = points.last().x();
    if (first == last) {
        first -= oneDay;
        last += oneDay;
    }
    auto* zero = new QLineSeries;
    zero->setName(QStringLiteral("Zero"));
    zero->append(first, 0);
    zero->append(last, 0);
    zero->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));

    chart->addSeries(zero);
    chart->addSeries(line);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd/MM/yy"));
    time->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first)),
                   QDateTime::fromMSecsSinceEpoch(qint64(last)));
    time->setTickCount(std::min<int>(8, std::max<int>(3, int(days.size()))));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(valueAxis(lowest, highest, euro), Qt::AlignLeft);
    for (QLineSeries* s : {zero, line}) {
        s->attachAxis(time);
        s->attachAxis(chart->axes(Qt::Vertical).first());
    }
    chart->legend()->hide();
    // Last: the line's geometry is worked out once, on its axes.
    line->replace(points);
    return chart;
}

QChart* monthsChart(const QList<MonthTotals>& months, bool euro) {
    if (months.isEmpty())
        return newChart(nothingToDraw);
    QChart* chart = newChart(QStringLiteral("Entrate e uscite del mese"));
    auto* income = new QBarSet(QStringLiteral("Entrate"));
    auto* outgoing = new QBarSet(QStringLiteral("Uscite"));
    income->setColor(incomeColour);
    outgoing->setColor(outgoingColour);
    auto* net = new QLineSeries;
    net->setName(QStringLiteral("Netto"));
    net->setPen(QPen(netColour, 2));
    net->setPointsVisible(true);
    QStringList categories;
    QList<qreal> incomes;
    QList<qreal> outgoings;
    QList<QPointF> nets;
    double lowest = 0;
    double highest = 0;
    for (const MonthTotals& m : months) {
        const double in = shownValue(m.sums.income, euro);
        const double out = shownValue(m.sums.outgoing, euro);
        const double balance = shownValue(m.sums.balance(), euro);
        incomes.append(in);
        outgoings.append(out);
        nets.append({qreal(nets.size()), balance});
        categories.append(monthCategory(m.month));
        lowest = std::min({lowest, out, balance});
        highest = std::max({highest, in, balance});
    }
    income->append(incomes);
    outgoing->append(outgoings);
    net->replace(nets);
    auto* bars = new QBarSeries;
    bars->append(income);
    bars->append(outgoing);
    chart->addSeries(bars);
    chart->addSeries(net);
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    chart->addAxis(axis, Qt::AlignBottom);
    QValueAxis* values = valueAxis(lowest, highest, euro);
    chart->addAxis(values, Qt::AlignLeft);
    bars->attachAxis(axis);
    bars->attachAxis(values);
    net->attachAxis(values);
    if (months.size() <= namedMonths) {
        net->attachAxis(axis);
    } else {
        // Too many months to name each: the years under their months instead.
        axis->setLabelsVisible(false);
        auto* years = new QCategoryAxis;
        years->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        years->setRange(-0.5, qreal(months.size()) - 0.5);
        for (qsizetype i = 0; i < months.size(); ++i)
            if (i + 1 == months.size() || months[i + 1].month.year() != months[i].month.year())
                years->append(QString::number(months[i].month.year()), qreal(i) + 0.5);
        chart->addAxis(years, Qt::AlignBottom);
        net->attachAxis(years);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* groupsChart(const QList<SpendingGroup>& groups, bool euro) {
    if (groups.isEmpty())
        return newChart(QStringLiteral("Nessuna uscita da mostrare"));
    QChart* chart = newChart(QStringLiteral("Dove vanno i soldi"));
    const qsizetype shown = std::min<qsizetype>(groups.size(), groupBars);
    QStringList categories;
    QList<qreal> values;
    double highest = 0;
    const auto add = [&](const QString& words, double outgoing) {
        const double value = -shownValue(outgoing, euro);
        categories.prepend(words);
        values.prepend(value);
        highest = std::max(highest, value);
    };
    for (qsizetype i = 0; i < shown; ++i)
        add(groups[i].words, groups[i].outgoing);
    if (groups.size() > shown) {
        double rest = 0;
        for (qsizetype i = shown; i < groups.size(); ++i)
            rest += groups[i].outgoing;
        add(QStringLiteral("Altre %1 causali").arg(groups.size() - shown), rest);
    }
    auto* set = new QBarSet(QStringLiteral("Uscite"));
    set->setColor(outgoingColour);
    set->append(values);
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    chart->addSeries(bars);
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    chart->addAxis(axis, Qt::AlignLeft);
    QValueAxis* amounts = valueAxis(0, highest, euro);
    chart->addAxis(amounts, Qt::AlignBottom);
    bars->attachAxis(axis);
    bars->attachAxis(amounts);
    chart->legend()->hide();
    return chart;
}

} // namespace zorb
