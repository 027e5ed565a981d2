/*
 * Prints text line by line on the default printer, or into a new PDF file when that is asked for
 * or there is no default printer. The first printLine opens the job through begin, later ones move
 * y_ down the page, and endJob closes the job, reports the outcome and makes the object ready for
 * another. The font outlives a job, so it can be set before, during or between them.
 */
#include "platform/printer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>

namespace zorb {

namespace {

// A name no other file of the current directory has, so that no earlier printout is lost.
QString newPdfName() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = QStringLiteral("stampa-%1.pdf").arg(stamp);
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("stampa-%1-%2.pdf").arg(stamp).arg(n);
    return name;
}

} // namespace

SystemPrinter::SystemPrinter(Output output) : output_(output) {}

// A job still open is ended: its pages are not lost.
SystemPrinter::~SystemPrinter() {
    endJob();
}

void SystemPrinter::setFont(const QString& family, int pointSize) {
    family_ = family;
    pointSize_ = pointSize;
    if (painter_)
        painter_->setFont(QFont(family_, pointSize_));
}

bool SystemPrinter::begin() {
    const QPrinterInfo system =
        output_ == Output::Pdf ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdfFile_ = newPdfName();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile_); // relative: in the current directory or nowhere
    } else {
        printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        pdfFile_.clear();
    }
    printer_->setDocName(QStringLiteral("zorb"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get()))
        return false;
    painter_->setFont(QFont(family_, pointSize_));
    y_ = 0;
    return true;
}

void SystemPrinter::printLine(const QString& line) {
    // A failed start is remembered, so later lines are dropped without another try until endJob
    // reports the failure and clears it.
    if (!painter_ && !failed_)
        failed_ = !begin();
    if (failed_)
        return;
    // Measured for the printer's resolution, the unit that y_ and the page height are in.
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    const qreal pageHeight =
        printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // The first line of a page is printed there even if it is taller than the page. Only the
    // height must fit, not the leading below it.
    if (y_ > 0 && y_ + metrics.height() > pageHeight) {
        printer_->newPage();
        y_ = 0;
    }
    const QRectF place(0, y_, printer_->width(), metrics.lineSpacing());
    painter_->drawText(
        place, Qt::AlignLeft | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip, line);
    y_ += metrics.lineSpacing();
}

PrintOutcome SystemPrinter::endJob() {
    // No line was printed, so there is no job to end and no file to report.
    if (!painter_ && !failed_)
        return {};
    PrintOutcome outcome;
    outcome.file = pdfFile_;
    // end() must come before the state is read, as it finishes the output; after a failed start it
    // is not called.
    const bool ended = !failed_ && painter_->end() && printer_->printerState() != QPrinter::Error;
    if (ended)
        outcome.kind =
            pdfFile_.isEmpty() ? PrintOutcome::Kind::Printed : PrintOutcome::Kind::SavedAsPdf;
    else
        outcome.kind = PrintOutcome::Kind::Failed;
    // The painter goes first, since it refers to the printer.
    painter_.reset();
    printer_.reset();
    if (!ended && !pdfFile_.isEmpty())
        QFile::remove(pdfFile_); // a PDF cut short is no printout
    failed_ = false;
    pdfFile_.clear();
    return outcome;
}

} // namespace zorb
