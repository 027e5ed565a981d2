#include "bank/register_fixture.h"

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

} // namespace zorb::test
