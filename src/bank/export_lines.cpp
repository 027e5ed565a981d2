#include "bank/export_lines.h"

namespace zorb {

QString exportText(int rows, const std::function<QString(int row, int col)>& cell) {
    QString text;
    for (int r = 1; r < rows; ++r) {
        if (cell(r, 2).isEmpty())
            continue;
        for (int c = 2; c <= 5; ++c)
            text += cell(r, c) + QLatin1Char('\t');
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace zorb
