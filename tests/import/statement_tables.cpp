#include "import/statement_tables.h"

#include "import/import_plan.h"

namespace zorb::test {

Table csvTable(const QString& text, QChar separator) {
    Table table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n == lines.size() - 1 && lines[n].isEmpty())
            break;
        QStringList cells;
        QString cell;
        bool quoted = false;
        const QString& line = lines[n];
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == QLatin1Char('"') && i + 1 < line.size() &&
                line[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == separator && !quoted) {
                cells.append(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.append(cell);
        table.rows.append({int(n + 1), cells});
    }
    return table;
}

Table sheetTable(const QList<QStringList>& rows) {
    Table table;
    for (qsizetype n = 0; n < rows.size(); ++n)
        table.rows.append({int(n + 1), rows[n]});
    return table;
}

namespace {

const Movement firstOfMarch = {"01/03/24", "SALDO INIZIALE", "1000000"};
const Movement lastOfMarch = {"31/03/24", "AFFITTO", "-500000"};

} // namespace

QByteArray smallRegister() {
    return bankFileOf({firstOfMarch, lastOfMarch});
}

QByteArray smallRegisterWith(const std::vector<Movement>& imported) {
    std::vector<Movement> all = {firstOfMarch};
    all.insert(all.end(), imported.begin(), imported.end());
    all.push_back(lastOfMarch);
    return bankFileOf(all);
}

Imported importedInto(const QByteArray& registerFile, const Table& table,
                      const QByteArray& profile) {
    Imported imported{statementOf(table, profile), {}};
    const ImportPlan plan = importPlan(imported.reading.statement, registerFile);
    const BankChange change = withImported(registerFile, recordsToImport(plan));
    if (change.fault == BankFault::None)
        imported.file = change.content;
    return imported;
}

QList<PlannedState> statesOf(const ImportPlan& plan) {
    QList<PlannedState> states;
    for (const PlannedRow& row : plan.rows)
        states.append(row.state);
    return states;
}

} // namespace zorb::test
