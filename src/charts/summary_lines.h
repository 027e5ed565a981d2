#pragma once

#include "charts/money_series.h"

#include <QString>
#include <QStringList>

namespace zorb {

// The texts of the summaries in the grid, on paper and in the spreadsheet file, amounts in
// lire or, when euro is set, in euro, as the register's rows show them.

// Label, income, outgoing, net, balance at the end.
QStringList summaryCells(const SummaryRow& row, bool euro);

// Words, count, outgoing, share of all outgoing ("12,5%").
QStringList groupCells(const SpendingGroup& group, double totalOutgoing, bool euro);

// "12,5%": part of whole, to one decimal; "0,0%" when the whole is nothing.
QString shareText(double part, double whole);

// The printed lines: the label in 18, each figure right-aligned in 13.
QString summaryHeadingLine();
QString summaryLine(const QStringList& cells);

// The spreadsheet file's text: the title, then each row's cells, each followed by a tab, and
// CRLF, as the read writes its rows.
QString summaryExportText(const QString& title, const QList<QStringList>& rows);

} // namespace zorb
