/*
 * Decides which planned rows go into the register and words the plan for the user. A switch means
 * a departure from the row's default: it takes a new row out and lets a maybe present one in.
 * isImported applies that rule to one row and importCounts to the totals, so the two must change
 * together. The notice and the question are both built from those totals.
 */
#include "import/import_summary.h"

#include "bank/bank_file.h"
#include "platform/win1252.h"

namespace zorb {

bool isImported(const PlannedRow& row, bool switched) {
    if (row.state == PlannedState::New)
        return !switched;
    if (row.state == PlannedState::MaybePresent)
        return switched;
    return false;
}

bool stillImported(const PlannedRow& shown, bool switched, const PlannedRow& now) {
    if (!isImported(shown, switched))
        return false;
    // A maybe present row the user let in also goes in when it now counts as new; a row shown as
    // new must still be new.
    return now.state == PlannedState::New ||
           (now.state == PlannedState::MaybePresent && shown.state == PlannedState::MaybePresent);
}

QString plannedStateText(const PlannedRow& row) {
    switch (row.state) {
    case PlannedState::New:
        return QStringLiteral("nuovo");
    case PlannedState::Present:
        return QStringLiteral("gia' presente");
    case PlannedState::MaybePresent:
        return QStringLiteral("forse presente");
    case PlannedState::NotBooked:
        return QStringLiteral("non contabilizzato");
    case PlannedState::Error:
        break;
    }
    return QStringLiteral("errore: ") + row.error;
}

QString shownCausale(const StatementRow& row, const PlannedRow& planned) {
    // Slicing needs the whole record, hence the length test. Otherwise the bank's text is cut or
    // padded to the same width.
    if (planned.record.size() == recordLength)
        return fromWindows1252(planned.record.sliced(dateKeyLength, causaleLength));
    return row.description.left(causaleLength).leftJustified(causaleLength);
}

ImportCounts importCounts(const ImportPlan& plan, const QList<bool>& switched) {
    ImportCounts counts;
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        const PlannedRow& row = plan.rows[i];
        // An empty list, the default, reads as no row switched.
        const bool switchedRow = switched.value(i);
        switch (row.state) {
        case PlannedState::New:
            ++counts.newRows;
            counts.switchedOff += switchedRow;
            break;
        case PlannedState::Present:
            ++counts.present;
            break;
        case PlannedState::MaybePresent:
            ++counts.maybePresent;
            counts.switchedOn += switchedRow;
            break;
        case PlannedState::NotBooked:
            ++counts.notBooked;
            break;
        case PlannedState::Error:
            ++counts.errors;
            break;
        }
    }
    return counts;
}

QString stateCountsText(const ImportCounts& counts) {
    return QStringLiteral("%1 nuovi, %2 gia' presenti, %3 forse presenti, %4 non contabilizzati, "
                          "%5 errori")
        .arg(counts.newRows)
        .arg(counts.present)
        .arg(counts.maybePresent)
        .arg(counts.notBooked)
        .arg(counts.errors);
}

QString importQuestionText(const ImportCounts& counts, const QString& bankFile) {
    QString text =
        QStringLiteral("Importare %1 movimenti nuovi in %2 ?").arg(counts.imported()).arg(bankFile);
    // These groups and the imported rows add up to the whole plan. With 5 new rows, 1 switched
    // off, and 3 maybe present, 2 switched on, the question asks for 5 - 1 + 2 = 6 and lists "1
    // nuovi esclusi, 1 forse presenti".
    QStringList left;
    const std::pair<int, QString> outside[] = {
        {counts.switchedOff, QStringLiteral("nuovi esclusi")},
        {counts.present, QStringLiteral("gia' presenti")},
        {counts.maybePresent - counts.switchedOn, QStringLiteral("forse presenti")},
        {counts.notBooked, QStringLiteral("non contabilizzati")},
        {counts.errors, QStringLiteral("errori")},
    };
    for (const auto& [count, what] : outside)
        if (count > 0)
            left.append(QString::number(count) + QLatin1Char(' ') + what);
    if (!left.isEmpty())
        text += QStringLiteral("\nRestano fuori: ") + left.join(QStringLiteral(", "));
    return text;
}

} // namespace zorb
