#pragma once

#include <QString>

namespace zorb {

// The call log's bare name: it lies in the current directory.
QString callLogName();
// The call log is the file named exactly so: a path ending in it, or the name in other
// letters, is an ordinary notebook.
bool isCallLog(const QString& fileName);

// The title row of a listing of the whole file (empty text) or of a search.
QString listingTitle(const QString& fileName, const QString& text);
// What a search that found nothing reports.
QString notFoundText(const QString& text);
// What a listing that found lines hands to the printer: a heading and the lines found, each
// ending with CR LF.
QString foundReport(const QString& text, const QString& foundLines);

// The caption over the text box with the number of characters in it.
QString textCountCaption(const QString& text);

// The longest line a click on the grid puts into the text box. The box lays out its whole
// text at every change, about 0.35 s for a line this long; a longer one would freeze the
// window, and the box must never hold part of a line, which "Salva" would put in its place.
constexpr qsizetype longestPickedLine = 1 << 20;
// What a click on a longer line says; the number is the record box's form of it.
QString lineTooLongText(const QString& number, qsizetype length);

// The question before an edit of a notebook line.
QString editQuestionText(bool deleteRequest, const QString& recordBox, const QString& text);

} // namespace zorb
