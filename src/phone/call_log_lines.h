#pragma once

#include <QDateTime>
#include <QString>

namespace zorb {

// The start of a log line, fixed at the dial: "Mon 05/03/01 14:22 ", 19 characters.
QString dialStamp(const QDateTime& dialled);

// Minutes and seconds of a call, "nn:ss"; whole hours are dropped, as the log's column has
// room for no more.
QString callDuration(qint64 seconds);

// What the log keeps of the called entry: the text box when it begins with the number,
// otherwise the number, a blank and the text box.
QString calledEntry(const QString& number, const QString& textBox);

// The whole log line of a call dialled with the stamp and logged the given seconds later.
QString loggedCallLine(const QString& stamp, qint64 seconds, const QString& number,
                       const QString& textBox);

// A logged call, ready to be dialled again.
struct LoggedCall {
    QString number;  // from column 26 up to the first blank after it
    QString textBox; // from column 26 to the end
};
// A line with no blank after column 26 gives all of its rest as the number.
LoggedCall loggedCallOf(const QString& logLine);

} // namespace zorb
