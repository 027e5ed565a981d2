#include "bank/register_fixture.h"

#include "bank/bank_file.h"
#include "platform/grid.h"

namespace zorb::test {

void RegisterTest::readFile(const QByteArray& bytes, const QString& name) {
    dir.write(name, bytes);
    window->state.bankFileName = name;
    clickRead();
}

void RegisterTest::readMovements(const std::vector<Movement>& movements) {
    readFile(bankFileOf(movements));
}

int RegisterTest::rowOfMovement(int number) const {
    for (int r = 1; r < window->Grid1->rows(); ++r)
        if (cell(r, 0) == QString::number(number))
            return r;
    return -1;
}

std::vector<MisplacedRecords> misplacedRecordFiles() {
    // 45 records of 46 bytes: a whole number of 45-byte records.
    const QByteArray crLf = withCrLfRecords(bankFileOf(dailyMovements(44)));
    // Record 13, movement 12, a byte short; the last movement a byte longer.
    QByteArray shifted = bankFileOf(dailyMovements(20));
    shifted.remove(12 * recordLength + 20, 1);
    shifted.insert(shifted.size() - 1, '0');
    return {
        {"CR LF records", crLf, QStringLiteral("un record non valido (l'intestazione)")},
        {"a record a byte short", shifted, QStringLiteral("un record non valido (n. 12)")},
    };
}

} // namespace zorb::test
