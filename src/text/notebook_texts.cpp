/*
 * Builds the Italian texts that the notebook commands show or print. The functions work on their
 * arguments alone and touch neither window nor file, so callers pass in the file name, the search
 * text and the record box's content. The call log is known by its bare name, and that test also
 * chooses the title of a whole listing.
 */
#include "text/notebook_texts.h"

#include "platform/numeric_value.h"
#include "platform/win1252.h"

namespace zorb {

namespace {

const QString crLf = QStringLiteral("\r\n");

} // namespace

QString callLogName() {
    return QStringLiteral("zorb.log");
}

bool isCallLog(const QString& fileName) {
    return fileName == callLogName();
}

QString listingTitle(const QString& fileName, const QString& text) {
    // A search text is tested first, so a search in the call log gets the search title and not the
    // column heading.
    if (!text.isEmpty())
        return QStringLiteral("Risultato della ricerca della stringa '") + text +
               QStringLiteral("' nel File ") + fileName + QLatin1Char(':');
    if (isCallLog(fileName))
        return QStringLiteral("  Giorno e data   ora  durata    numero     (click per chiamare)");
    return QStringLiteral("Lettura del file ") + fileName + QLatin1Char(':');
}

QString notFoundText(const QString& text) {
    return QStringLiteral("Stringa ") + text + QStringLiteral(" NON trovata");
}

QString foundReport(const QString& text, const QString& foundLines) {
    return QStringLiteral("Ricerca stringa: ") + text + crLf + crLf + foundLines;
}

QString textCountCaption(const QString& text) {
    return QStringLiteral("Testo da inserire o cercare (%1)").arg(windows1252Length(text));
}

QString lineTooLongText(const QString& number, qsizetype length) {
    return QStringLiteral("Il record n.%1 e' troppo lungo (%2 caratteri) per modificarlo qui !")
        .arg(number, QString::number(length));
}

QString editQuestionText(bool deleteRequest, const QString& recordBox, const QString& text) {
    const char* verb = deleteRequest                  ? "CANCELLARE"
                       : numericValue(recordBox) != 0 ? "MODIFICARE"
                                                      : "SALVARE";
    // The verb goes in before the user's text is appended, so a "%1" typed in the record stays as
    // it is.
    return QStringLiteral("Sei sicuro di voler %1 il record n.").arg(QLatin1String(verb)) +
           recordBox + crLf + QLatin1Char(' ') + text + QStringLiteral(" ?");
}

} // namespace zorb
