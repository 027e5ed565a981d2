#pragma once

#include "platform/printer.h"

#include <QStringList>
#include <vector>

namespace zorb::test {

// Keeps every printed line: the open job's, and those of each ended job.
class RecordedPrinter : public Printer {
public:
    void setFont(const QString& family, int pointSize) override {
        family_ = family;
        pointSize_ = pointSize;
    }
    QString fontName() const override { return family_; }
    int fontSize() const override { return pointSize_; }
    void printLine(const QString& line) override {
        openJob.append(line);
        jobOpen = true;
    }
    PrintOutcome endJob() override {
        if (!jobOpen)
            return {};
        jobs.push_back(openJob);
        openJob.clear();
        jobOpen = false;
        return endAs;
    }

    QStringList openJob;
    bool jobOpen = false;
    std::vector<QStringList> jobs;
    PrintOutcome endAs{PrintOutcome::Kind::Printed, {}}; // what each job's end reports

private:
    // What a printer holds before anything sets it.
    QString family_ = QStringLiteral("arial");
    int pointSize_ = 10;
};

} // namespace zorb::test
