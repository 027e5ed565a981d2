#include "bank/bank_file.h"
#include "bank_files.h"
#include "import/statement_import.h"
#include "platform/clock.h"
#include "register_runs.h"
#include "saved_movement.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string_view>

// Times importing a statement of 10,000 rows into a register of 89,990 movements, the whole
// import as the command line runs it: the statement read from its file, its columns found and
// its rows set against the register (previewImport), then set again under the folder's lock and
// filed in one safe rewrite (writeImport). Beside it, in the same run: saving one movement into
// the same register, and hledger printing the same statement's transactions through a rules
// file, the whole process as a person timing it sees it. Prints the times, their ratios and the
// ratio to hledger against its target. The same rows as a CAMT.053 statement are imported the
// same way, beside xmllint reading that file as a stream (the whole process too).

namespace {

constexpr int statementRows = 10'000;
constexpr int registerMovements = 89'990;
// Every row goes in, and the register after the import is still one the header can count.
static_assert(registerMovements + statementRows + 1 <= zorb::maxRecordCount);

// The whole import is to take less than this share of hledger's run.
constexpr double targetOfHledger = 0.05;

const QString statementName = QStringLiteral("statement.csv");
const QString camtName = QStringLiteral("statement.xml");
const QString rulesName = QStringLiteral("statement.csv.rules");
// The register each import files into: a fresh copy of the generated one every time.
const QString importedRegisterName = QStringLiteral("imported.dat");

// hledger's CSV rules for the UniCredit layout: the header line skipped, the booking date, the
// value date as the secondary date, the description, the amount with a decimal comma.
constexpr char hledgerRules[] = "skip 1\n"
                                "separator ;\n"
                                "fields date, date2, description, amount\n"
                                "date-format %d/%m/%Y\n"
                                "decimal-mark ,\n"
                                "currency EUR\n"
                                "account1 assets:banca\n";

const QStringList hledgerArguments = {QStringLiteral("-f"), statementName,
                                      QStringLiteral("--rules-file"), rulesName,
                                      QStringLiteral("print")};
const QStringList xmllintArguments = {QStringLiteral("--stream"), QStringLiteral("--noout"),
                                      camtName};

// Why the benchmark cannot run; thrown out of main's run, so that the temporary directory
// with the generated files is removed on the way.
struct Failure {
    QString why;
};

[[noreturn]] void fail(const QString& why) {
    throw Failure{why};
}

void writeFile(const QString& name, const QByteArray& bytes) {
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        fail(QStringLiteral("cannot write ") + name);
}

// The rows of the UniCredit statement as the booked entries of a CAMT.053 statement, each
// with its booking and value dates and its description as the remittance text.
QByteArray camtOf(const QByteArray& csv) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:"
                     "std:iso:20022:tech:xsd:camt.053.001.02\">\n<BkToCstmrStmt><GrpHdr><MsgId>"
                     "B1</MsgId></GrpHdr>\n<Stmt><Id>S1</Id>\n";
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split(';');
        if (cells.size() != 4)
            continue;
        const auto iso = [](const QByteArray& day) {
            return QDate::fromString(QString::fromLatin1(day), QStringLiteral("dd/MM/yyyy"))
                .toString(Qt::ISODate)
                .toLatin1();
        };
        QByteArray amount = cells[3];
        const bool debit = amount.startsWith('-');
        amount = amount.mid(debit ? 1 : 0).replace(".", "").replace(',', '.');
        xml += "<Ntry><Amt Ccy=\"EUR\">" + amount + "</Amt><CdtDbtInd>" +
               (debit ? "DBIT" : "CRDT") + "</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>" +
               iso(cells[0]) + "</Dt></BookgDt><ValDt><Dt>" + iso(cells[1]) +
               "</Dt></ValDt><NtryDtls><TxDtls><RmtInf><Ustrd>" +
               QString::fromLatin1(cells[2]).toHtmlEscaped().toUtf8() +
               "</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n";
    }
    return xml + "</Stmt></BkToCstmrStmt>\n</Document>\n";
}

// The lock's waits never happen here: nothing else writes into the folder.
zorb::SystemClock lockClock;

// What the benchmarks work on, in the current directory Registers made: the generated register
// of registerMovements, the statement and hledger's rules for it. Both sides are checked once
// before anything is timed: hledger prints every row of the statement as a transaction, and the
// import finds every row new and files them all.
class ImportFiles {
public:
    ImportFiles() {
        writeFile(statementName, uniCreditStatement(statementRows));
        writeFile(rulesName, hledgerRules);
        writeFile(camtName, camtOf(uniCreditStatement(statementRows)));
        QFile in(registers.file(registerMovements));
        if (!in.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read the generated register"));
        registerBytes_ = in.readAll();
        checkHledger();
        checkXmllint();
        checkImport(statementName, QStringLiteral("UniCredit"));
        checkImport(camtName, QStringLiteral("CAMT"));
    }

    // The generated register again under the name the import files into. The file there is
    // removed first rather than cut short, so that no writeback of it is started that the
    // import's flush to disk would wait for.
    bool restoreRegister() const {
        QFile::remove(importedRegisterName);
        QFile out(importedRegisterName);
        return out.open(QIODevice::WriteOnly) &&
               out.write(registerBytes_) == registerBytes_.size() && out.flush();
    }

    // The import as the command line runs it; the rows it filed, -1 when it failed.
    static int import(const QString& statement) {
        const zorb::ImportPreview preview = zorb::previewImport(statement, importedRegisterName);
        if (!preview.failure.isEmpty())
            return -1;
        const zorb::ImportWrite written =
            zorb::writeImport(lockClock, importedRegisterName, preview, {});
        return written.outcome.failure.isEmpty() ? written.imported : -1;
    }

    const QString& hledgerVersion() const { return hledgerVersion_; }

    Registers registers;

private:
    void checkHledger() {
        if (QStandardPaths::findExecutable(QStringLiteral("hledger")).isEmpty())
            fail(QStringLiteral("hledger is not installed (apt-get install hledger; bench/run "
                                "installs it)"));
        QProcess version;
        version.start(QStringLiteral("hledger"), {QStringLiteral("--version")});
        if (!version.waitForFinished(-1) || version.exitCode() != 0)
            fail(QStringLiteral("hledger --version failed"));
        hledgerVersion_ = QString::fromUtf8(version.readAllStandardOutput()).trimmed();

        QProcess print;
        print.start(QStringLiteral("hledger"), hledgerArguments);
        if (!print.waitForFinished(-1) || print.exitStatus() != QProcess::NormalExit ||
            print.exitCode() != 0)
            fail(QStringLiteral("hledger %1 failed: %2")
                     .arg(hledgerArguments.join(QLatin1Char(' ')),
                          QString::fromUtf8(print.readAllStandardError())));
        // A transaction starts with its date at the start of a line; its postings are indented.
        int transactions = 0;
        for (const QByteArray& line : print.readAllStandardOutput().split('\n'))
            transactions += !line.isEmpty() && line[0] >= '0' && line[0] <= '9';
        if (transactions != statementRows)
            fail(QStringLiteral("hledger printed %1 transactions of the statement's %2 rows")
                     .arg(transactions)
                     .arg(statementRows));
    }

    void checkXmllint() const {
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            fail(QStringLiteral("xmllint is not installed (apt-get install libxml2-utils; "
                                "bench/run installs it)"));
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), xmllintArguments);
        if (!lint.waitForFinished(-1) || lint.exitStatus() != QProcess::NormalExit ||
            lint.exitCode() != 0)
            fail(QStringLiteral("xmllint failed: ") +
                 QString::fromUtf8(lint.readAllStandardError()));
    }

    void checkImport(const QString& statement, const QString& layout) const {
        if (!restoreRegister())
            fail(QStringLiteral("cannot copy the register"));
        const zorb::ImportPreview preview = zorb::previewImport(statement, importedRegisterName);
        if (!preview.failure.isEmpty())
            fail(QStringLiteral("the preview failed: ") + preview.failure);
        if (preview.statement.layout != layout)
            fail(QStringLiteral("the statement was read as ") + preview.statement.layout);
        qsizetype newRows = 0;
        for (const zorb::PlannedRow& row : preview.plan.rows)
            newRows += row.state == zorb::PlannedState::New;
        if (newRows != statementRows)
            fail(QStringLiteral("%1 rows of %2 are new to the register")
                     .arg(newRows)
                     .arg(statementRows));
        if (import(statement) != statementRows)
            fail(QStringLiteral("the import did not file every row"));
        QFile in(importedRegisterName);
        if (!in.open(QIODevice::ReadOnly) ||
            in.size() != qint64(registerMovements + statementRows + 1) * zorb::recordLength)
            fail(QStringLiteral("the imported register has not every movement"));
    }

    QByteArray registerBytes_;
    QString hledgerVersion_;
};

// Every import meets the same register: a fresh copy of it is made, untimed, before each.
void importFile(benchmark::State& state, ImportFiles& files, int rows, const QString& statement) {
    for (auto _ : state) {
        state.PauseTiming();
        const bool restored = files.restoreRegister();
        state.ResumeTiming();
        if (!restored || ImportFiles::import(statement) != rows) {
            state.SkipWithError("the copy of the register or the import failed");
            break;
        }
    }
}

void importStatement(benchmark::State& state, ImportFiles& files, int rows) {
    importFile(state, files, rows, statementName);
}

void importCamt(benchmark::State& state, ImportFiles& files, int rows) {
    importFile(state, files, rows, camtName);
}

// The save the write benchmark times, into the same register.
void saveIntoRegister(benchmark::State& state, ImportFiles& files, int) {
    saveWithVersion(state, files.registers, registerMovements);
}

// The whole process, fork and exec included; what it prints goes nowhere.
void runProcess(benchmark::State& state, const QString& program, const QStringList& arguments) {
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError("the process failed");
            break;
        }
    }
}

void hledgerPrint(benchmark::State& state, ImportFiles&, int) {
    runProcess(state, QStringLiteral("hledger"), hledgerArguments);
}

void xmllintStream(benchmark::State& state, ImportFiles&, int) {
    runProcess(state, QStringLiteral("xmllint"), xmllintArguments);
}

constexpr std::array<int, 1> sizes = {statementRows};

// The save's run is named for its register; its size, like the others', is the statement's.
const std::array<Comparison, 3> comparisons = {{
    {"import_statement", "save_into_89990", sizes},
    {"import_statement", "hledger_print", sizes},
    {"import_camt", "xmllint_stream", sizes},
}};

ImportFiles* measuredFiles = nullptr;

void printSummary(MedianReporter& reporter) {
    std::printf("\nA statement of %d rows (UniCredit CSV) into a register of %d movements; %s\n",
                statementRows, registerMovements, qPrintable(measuredFiles->hledgerVersion()));
    std::printf("%-18s %8s %10s %-16s %12s %8s\n", "operation", "rows", "ms", "baseline",
                "baseline ms", "ratio");
    double ofHledger = 0;
    for (const Comparison& c : comparisons) {
        const double ours = reporter.median(runName(c.operation, statementRows));
        const double baseline = reporter.median(runName(c.baseline, statementRows));
        if (ours <= 0 || baseline <= 0)
            continue;
        std::printf("%-18s %8d %10.3f %-16s %12.3f %8.3f\n", c.operation, statementRows, ours * 1e3,
                    c.baseline, baseline * 1e3, ours / baseline);
        if (std::string_view(c.baseline) == "hledger_print")
            ofHledger = ours / baseline;
    }
    if (ofHledger > 0)
        std::printf("target: the whole import under %.2f of hledger's run; measured %.3f (%s)\n",
                    targetOfHledger, ofHledger, ofHledger < targetOfHledger ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runRegisterBenchmarks<ImportFiles>(
            argc, argv, comparisons,
            [](ImportFiles& files) {
                measuredFiles = &files;
                addRun(files, "import_statement", importStatement, statementRows);
                addRun(files, "save_into_89990", saveIntoRegister, statementRows);
                addRun(files, "hledger_print", hledgerPrint, statementRows);
                addRun(files, "import_camt", importCamt, statementRows);
                addRun(files, "xmllint_stream", xmllintStream, statementRows);
            },
            printSummary);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "zorb_import_bench: %s\n", qPrintable(failure.why));
        return 1;
    }
}
