#pragma once

#include "support/bank_files.h"
#include "support/started_window.h"

namespace zorb::test {

// A started window and a bank file to read with "Leggi".
class RegisterTest : public StartedWindowTest {
protected:
    // Writes the file as "conto" (unless named) and clicks "Leggi".
    void readFile(const QByteArray& bytes, const QString& name = QStringLiteral("conto"));
    void readMovements(const std::vector<Movement>& movements);

    // The grid row showing movement number; -1 when none does.
    int rowOfMovement(int number) const;
};

// Register files whose records are not where the program looks for them, each with the words
// naming the first one out of place.
struct MisplacedRecords {
    const char* what;
    QByteArray file;
    QString badRecord;
};
std::vector<MisplacedRecords> misplacedRecordFiles();

} // namespace zorb::test
