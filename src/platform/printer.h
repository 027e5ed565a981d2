#pragma once

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace zorb {

// What ending a print job did.
struct PrintOutcome {
    enum class Kind {
        Nothing,    // no job was open
        Printed,    // the pages went to the printer
        SavedAsPdf, // no printer: the pages are in `file`
        Failed,     // the job could not begin or the pages could not be sent
    };
    Kind kind = Kind::Nothing;
    QString file; // the PDF file, for SavedAsPdf and for a PDF that failed
};

// A page printer fed one line at a time. The first line of a job begins it; a full page
// begins the next one by itself.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const QString& family, int pointSize) = 0;
    virtual QString fontName() const = 0;
    virtual int fontSize() const = 0;
    virtual void printLine(const QString& line) = 0;
    // Sends the pages printed since the job began.
    virtual PrintOutcome endJob() = 0;
};

// The system's default printer through Qt. Where the system has no printer, or when made
// for PDF, a job becomes a new PDF file in the current directory.
class SystemPrinter : public Printer {
public:
    enum class Output { DefaultPrinter, Pdf };
    explicit SystemPrinter(Output output = Output::DefaultPrinter);
    ~SystemPrinter() override;

    void setFont(const QString& family, int pointSize) override;
    QString fontName() const override { return family_; }
    int fontSize() const override { return pointSize_; }
    void printLine(const QString& line) override;
    PrintOutcome endJob() override;

private:
    bool begin();

    Output output_;
    QString family_ = QStringLiteral("courier new");
    int pointSize_ = 12;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false; // the open job could not begin: its lines go nowhere
    QString pdfFile_;
    qreal y_ = 0; // top of the next line on the page
};

} // namespace zorb
