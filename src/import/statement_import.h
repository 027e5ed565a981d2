#pragma once

#include "import/import_plan.h"
#include "import/statement.h"
#include "platform/safe_replace.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zorb {

class Clock;

// A statement read and set against the register: what the preview shows and the command line
// prints.
struct ImportPreview {
    QString failure; // red: the statement or the register cannot be read; nothing else is set
    Statement statement;
    ImportPlan plan;
    QByteArray registerFile; // as the plan found it: empty for a register still to be made
};

// The statement a file holds, its size looked at first and the zorb folder's profile used;
// the failure says, in Italian, why the file is none.
StatementReading statementOfFile(const QString& statementFile);

ImportPreview previewImport(const QString& statementFile, const QString& bankFile);

// Files the chosen rows of the statement shown in the register, all in one rewrite or none.
// The rows are set against the register again under its folder's lock, as it is then, so
// that a movement saved meanwhile (here or by another program) is not imported twice: each
// row as stillImported says. `switched` holds, per row, whether the user switched the choice
// of the row shown.
struct ImportWrite {
    WriteOutcome outcome;
    int imported = 0;
};
ImportWrite writeImport(Clock& clock, const QString& bankFile, const ImportPreview& shown,
                        const QList<bool>& switched);

} // namespace zorb
