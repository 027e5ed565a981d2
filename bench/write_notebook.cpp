#include "notebook_files.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Writes the generated notebook of the benchmarks with the given number of lines, for timing
// the whole program by hand or measuring it (`zorb_list_once --peak-memory BANKFILE FILE`).

int main(int argc, char** argv) {
    char* end = nullptr;
    const long lines = argc == 3 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 3 || *end != '\0' || lines < 1 || lines > 5'000'000) {
        std::fprintf(stderr, "usage: %s LINES FILE (1 to 5000000 lines)\n", argv[0]);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = notebookBytes(int(lines));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
