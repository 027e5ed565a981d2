#pragma once

#include "import/import_plan.h"
#include "import/statement.h"
#include "import/statement_table.h"
#include "support/bank_files.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

// Lets test failures show days as days.
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

// Lets test failures show a register's bytes as its lines.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "\n" << bytes.toStdString();
}

namespace zorb {

inline void PrintTo(const StatementBalance& balance, std::ostream* out) {
    *out << balance.date.toString(Qt::ISODate).toStdString() << " " << balance.cents;
}

} // namespace zorb

namespace zorb::test {

// Delimited text split as a reader would: one row a line (numbered from 1), cells at the
// separator, a quoted cell taking separators and doubled quotes as text.
Table csvTable(const QString& text, QChar separator);

// A sheet's rows, numbered from 1, each cell as the reader gives it.
Table sheetTable(const QList<QStringList>& rows);

// The small register every statement is imported into: a movement on the first day of March
// 2024 and one on the last.
QByteArray smallRegister();
// That register with the movements given filed between its two.
QByteArray smallRegisterWith(const std::vector<Movement>& imported);

// The register after importing every row the plan chooses of the table's statement.
struct Imported {
    StatementReading reading;
    QByteArray file;
};
Imported importedInto(const QByteArray& registerFile, const Table& table,
                      const QByteArray& profile = {});

// The state of every row of a plan, in its order.
QList<PlannedState> statesOf(const ImportPlan& plan);

// A statement file written in a folder of its own with the small register beside it: previewed
// with the layout and the row states given, then filed as exactly those movements typed, with
// no temporary file left; previewed again, every new row is already present.
void expectImportedOnce(const QString& file, const QByteArray& bytes, const QString& layout,
                        const QList<PlannedState>& states, const std::vector<Movement>& movements);

} // namespace zorb::test
