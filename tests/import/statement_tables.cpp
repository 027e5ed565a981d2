#include "import/statement_tables.h"

#include "import/import_plan.h"
#include "import/statement_import.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorb::test {

Table csvTable(const QString& text, QChar separator) {
    Table table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // A final newline leaves an empty last piece, which is no row: \"a\\nb\\n\" gives two
        // rows. An empty line further up stays, as a row of one empty cell, and keeps the
        // numbering true.
        if (n == lines.size() - 1 && lines[n].isEmpty())
            break;
        QStringList cells;
        QString cell;
        // Starts afresh on each line, so a quoted cell can't run over a line break.
        bool quoted = false;
        const QString& line = lines[n];
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // Must come before the test for a single quote, which would close the cell: \"a\"\"b\"
            // in quotes reads as a\"b.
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
        // The last cell has no separator after it; \"a;\" therefore gives two cells, the second
        // empty.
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
    // Nothing is sorted here, so callers list the movements in the order the register should hold
    // them.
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
    // On a fault the file stays empty, which a test can tell from a register left unchanged.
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

void expectImportedOnce(const QString& file, const QByteArray& bytes, const QString& layout,
                        const QList<PlannedState>& states, const std::vector<Movement>& movements) {
    const QString bankFile = QStringLiteral("conto.dat");
    TempDir dir;
    dir.write(bankFile, smallRegister());
    dir.write(file, bytes);
    const ImportPreview preview = previewImport(file, bankFile);
    ASSERT_EQ(preview.failure, QString());
    EXPECT_EQ(preview.statement.layout, layout);
    EXPECT_EQ(statesOf(preview.plan), states);

    FakeClock clock;
    const ImportWrite written = writeImport(clock, bankFile, preview, {});
    EXPECT_EQ(written.outcome.failure, QString());
    EXPECT_EQ(written.imported, int(movements.size()));
    EXPECT_EQ(fileBytes(bankFile), smallRegisterWith(movements));
    EXPECT_EQ(temporaryFilesIn(dir.path()), QStringList());

    // The same file again: every movement is already there.
    QList<PlannedState> present = states;
    std::replace(present.begin(), present.end(), PlannedState::New, PlannedState::Present);
    EXPECT_EQ(statesOf(previewImport(file, bankFile).plan), present);
}

} // namespace zorb::test
