// Saves one movement into the bank file named by its argument, after saying "ready" on its
// output, so that a test can kill it at a chosen moment of the save.
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const QByteArray record =
        zorb::movementRecord("C61215", QStringLiteral("SALVATO DAL FIGLIO"), QStringLiteral("-1"));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return zorb::insertMovement(QString::fromLocal8Bit(argv[1]), record).isEmpty() ? 0 : 1;
}
