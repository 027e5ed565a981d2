#include "charts/money_series.h"

#include "bank/bank_file.h"
#include "bank/italian_names.h"
#include "platform/win1252.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zorb {

ListedSeries listedSeries(QByteArrayView file, const RegisterQuery& query) {
    ListedSeries series;
    // Keyed by day and by month so that a file out of date order still draws in time order.
    QMap<QDate, double> days;
    QMap<QDate, MonthTotals> months;
    QDate lastDay;
    double lastBalance = 0;
    MonthTotals* month = nullptr;
    walkRegister(file, query, [&](const ListedMovement& m) {
        const QDate day = fullDateOf(m.record.first(dateKeyLength));
        if (!day.isValid()) {
            ++series.undated;
            return;
        }
        // Most files are in date order: a day's movements come together, and are looked up once.
        if (day != lastDay) {
            if (lastDay.isValid())
                days.insert(lastDay, lastBalance);
            const QDate first(day.year(), day.month(), 1);
            if (!month || month->month != first) {
                auto found = months.find(first);
                if (found == months.end())
                    found = months.insert(first, MonthTotals{first, {}, 0});
                month = &*found;
            }
            lastDay = day;
        }
        lastBalance = m.balance;
        month->sums.add(m.amount);
        month->closingBalance = m.balance;
    });
    if (lastDay.isValid())
        days.insert(lastDay, lastBalance);
    series.days.reserve(days.size());
    for (auto d = days.cbegin(); d != days.cend(); ++d)
        series.days.append({d.key(), d.value()});
    series.months = months.values();
    return series;
}

QList<SummaryRow> summaryRows(const QList<MonthTotals>& months) {
    QList<SummaryRow> rows;
    if (months.isEmpty())
        return rows;
    for (const MonthTotals& m : months)
        rows.append({SummaryRow::Kind::Month,
                     italianMonthName(m.month) + QLatin1Char(' ') + QString::number(m.month.year()),
                     m.sums, m.closingBalance});
    SummaryRow whole{SummaryRow::Kind::Whole, QStringLiteral("Tutto il periodo"), {}, 0};
    for (const MonthTotals& m : months) {
        const QString label = QStringLiteral("Anno ") + QString::number(m.month.year());
        if (rows.last().kind != SummaryRow::Kind::Year || rows.last().label != label)
            rows.append({SummaryRow::Kind::Year, label, {}, 0});
        SummaryRow& year = rows.last();
        year.sums.income += m.sums.income;
        year.sums.outgoing += m.sums.outgoing;
        year.closingBalance = m.closingBalance;
        whole.sums.income += m.sums.income;
        whole.sums.outgoing += m.sums.outgoing;
        whole.closingBalance = m.closingBalance;
    }
    rows.append(whole);
    return rows;
}

QString spendingGroupOf(QByteArrayView causale) {
    const QStringList words =
        toUpperWindows1252(fromWindows1252(causale)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return noCausaleGroup;
    return words.size() == 1 ? words[0] : words[0] + QLatin1Char(' ') + words[1];
}

QList<SpendingGroup> spendingGroups(QByteArrayView file, const RegisterQuery& query,
                                    double* total) {
    QList<SpendingGroup> groups;
    // The same causale bytes need no second split; the keys are views into the file.
    std::unordered_map<std::string_view, qsizetype> byCausale;
    QHash<QString, qsizetype> byWords;
    double sum = 0;
    walkRegister(file, query, [&](const ListedMovement& m) {
        if (m.amount >= 0)
            return;
        const QByteArrayView causale = m.record.sliced(dateKeyLength, causaleLength);
        const auto [known, isNew] =
            byCausale.try_emplace(std::string_view(causale.data(), std::size_t(causale.size())));
        if (isNew) {
            const QString words = spendingGroupOf(causale);
            known->second = byWords.value(words, groups.size());
            if (known->second == groups.size()) {
                groups.append({words});
                byWords.insert(words, known->second);
            }
        }
        SpendingGroup& group = groups[known->second];
        ++group.count;
        group.outgoing += m.amount;
        sum += m.amount;
    });
    std::sort(groups.begin(), groups.end(), [](const SpendingGroup& a, const SpendingGroup& b) {
        return a.outgoing != b.outgoing ? a.outgoing < b.outgoing : a.words < b.words;
    });
    if (total)
        *total = sum;
    return groups;
}

} // namespace zorb
