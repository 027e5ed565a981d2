#pragma once

#include "import/statement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zorb {

// Whether the bytes are an OFX file (QFX is one): the header of the SGML form
// ("OFXHEADER:") at its start, or the processing instruction of the XML form ("<?OFX").
bool isOfxStatement(QByteArrayView bytes);

// Why an OFX file is not given to the parser at all, or nothing: a markup declaration ("<!",
// a DTD or an entity of its own) could make the parser read other files or expand without end.
QString ofxRefusal(QByteArrayView bytes);

// The charset the file declares: the SGML header's CHARSET (its ENCODING when that says
// UTF-8), or the XML declaration's encoding; empty when none.
QByteArray ofxDeclaredCharset(QByteArrayView bytes);

// A text of the file as the parser passed it on, as bytes: UTF-8 when it is valid UTF-8 (the
// parser may have converted it), else in the charset declared, else Windows-1252.
QString ofxText(QByteArrayView bytes, QByteArrayView charset);

// What the parser found, as it passes it from the process that runs it: texts still as bytes.
struct OfxTransaction {
    QDate date; // invalid when the parser had none
    std::optional<qint64> cents;
    QByteArray fitid;
    QByteArray name;
    QByteArray memo;
    bool operator==(const OfxTransaction&) const = default;
};
struct OfxReading {
    QList<OfxTransaction> transactions;
    QByteArray currency; // of the statement, if given
    std::optional<StatementBalance> ledger;
    bool parserErrors = false;
    bool operator==(const OfxReading&) const = default;
};

// The reading as bytes through a pipe, and back; nothing when the bytes are cut or wrong.
QByteArray ofxWireOf(const OfxReading& reading);
std::optional<OfxReading> ofxReadingOfWire(QByteArrayView wire);

// The statement of a reading: each transaction a movement (NAME and MEMO its description),
// the ledger balance the closing one; a transaction whose FITID came before is the same
// movement and is left out; errors of the parser are a last error row.
Statement ofxStatementOf(const OfxReading& reading, QByteArrayView charset);

} // namespace zorb
