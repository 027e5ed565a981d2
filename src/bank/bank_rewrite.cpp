#include "bank/bank_rewrite.h"

#include "bank/bank_file.h"

namespace zorb {

ReplaceResult rewriteBankFile(const QString& name, QByteArrayView header,
                              QByteArrayView movements) {
    const qint64 count = 1 + movements.size() / recordLength;
    QByteArray content = headerWithCount(header, count);
    content += movements;
    return replaceFile(name, content);
}

} // namespace zorb
