#include "bank_files.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Writes the generated bank file of the benchmarks with the given number of movements, for
// timing the whole program by hand or measuring it (`zorb_read_once --peak-memory FILE`).

int main(int argc, char** argv) {
    char* end = nullptr;
    const long movements = argc == 3 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 3 || *end != '\0' || movements < 1 || movements > 1'000'000) {
        std::fprintf(stderr, "usage: %s MOVEMENTS FILE (1 to 1000000 movements)\n", argv[0]);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = bankFile(int(movements));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
