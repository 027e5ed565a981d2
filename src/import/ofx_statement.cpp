#include "import/ofx_statement.h"

#include "import/library_names.h"
#include "import/ofx_library.h"
#include "import/ofx_text.h"
#include "platform/write_all.h"

#include <QDir>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorb {

namespace {

QDate dayOf(time_t at) {
    // The day of the user's clock: the parser gives a day without a time as its late morning.
    struct tm local {};
    if (!localtime_r(&at, &local))
        return {};
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

QByteArray textOf(const char* text, int valid) {
    return valid ? QByteArray(text) : QByteArray();
}

std::optional<qint64> centsOf(double amount, int valid) {
    if (!valid || !std::isfinite(amount) || std::abs(amount) > 1e15)
        return std::nullopt;
    return qint64(std::llround(amount * 100));
}

int onTransaction(const OfxTransactionData data, void* reading) {
    OfxTransaction t;
    if (data.date_posted_valid)
        t.date = dayOf(data.date_posted);
    t.cents = centsOf(data.amount, data.amount_valid);
    t.fitid = textOf(data.fi_id, data.fi_id_valid);
    t.name = textOf(data.name, data.name_valid);
    t.memo = textOf(data.memo, data.memo_valid);
    static_cast<OfxReading*>(reading)->transactions.append(t);
    return 0;
}

int onStatement(const OfxStatementData data, void* data_) {
    auto* reading = static_cast<OfxReading*>(data_);
    reading->currency = textOf(data.currency, data.currency_valid);
    const std::optional<qint64> cents = centsOf(data.ledger_balance, data.ledger_balance_valid);
    if (cents && data.ledger_balance_date_valid) {
        const QDate date = dayOf(data.ledger_balance_date);
        if (!reading->ledger || date >= reading->ledger->date)
            reading->ledger = StatementBalance{date, *cents};
    }
    return 0;
}

// In the child: the parser over the private copy, its findings down the pipe.
[[noreturn]] void parseInChild(const OfxLibrary& ofx, const QByteArray& folder,
                               const QByteArray& file, int out) {
    // Its temporary files go to the private folder, its messages nowhere.
    ::setenv("TMPDIR", folder.constData(), 1);
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
    }
    for (int* messages : ofx.messages)
        *messages = 0;
    OfxReading reading;
    LibofxContextPtr context = ofx.get_new_context();
    ofx.set_transaction_cb(context, onTransaction, &reading);
    ofx.set_statement_cb(context, onStatement, &reading);
    reading.parserErrors = ofx.proc_file(context, file.constData(), AUTODETECT) != 0;
    ofx.free_context(context);
    ::_exit(writeAll(out, ofxWireOf(reading)) ? 0 : 1);
}

// The private folder and everything the parser left in it.
void removeFolder(const QString& folder) {
    QDir(folder).removeRecursively();
}

QString stoppedText() {
    return QStringLiteral("La lettura del file OFX non finisce: interrotta !");
}

} // namespace

StatementReading ofxStatementOfBytes(QByteArrayView bytes, int timeLimitMs) {
    if (const QString refused = ofxRefusal(bytes); !refused.isEmpty())
        return {refused, {}};
    const QByteArray charset = ofxDeclaredCharset(bytes);
    // Loaded here, before the fork, never in the child.
    const OfxLibrary* ofx = ofxLibrary();
    if (!ofx) {
        const QString soname = QLatin1String(ofxLibrarySoname());
        return {QStringLiteral("Non posso leggere il file OFX: manca la libreria ") + soname +
                    QStringLiteral(" !"),
                {},
                soname};
    }

    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/zorb-ofx-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return {QStringLiteral("Non posso preparare la lettura del file OFX !"), {}};
    const QString folderName = QFile::decodeName(folder);
    const QByteArray file = folder + "/estratto.ofx";
    {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool written = fd >= 0 && writeAll(fd, bytes);
        if (fd >= 0)
            ::close(fd);
        if (!written) {
            removeFolder(folderName);
            return {QStringLiteral("Non posso preparare la lettura del file OFX !"), {}};
        }
    }

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        removeFolder(folderName);
        return {QStringLiteral("Non posso preparare la lettura del file OFX !"), {}};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        parseInChild(*ofx, folder, file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    if (child < 0) {
        ::close(pipeFds[0]);
        removeFolder(folderName);
        return {QStringLiteral("Non posso preparare la lettura del file OFX !"), {}};
    }

    QByteArray wire;
    bool stopped = false;
    struct timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 elapsed =
            (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
        if (elapsed >= timeLimitMs) {
            stopped = true;
            break;
        }
        struct pollfd p {
            pipeFds[0], POLLIN, 0
        };
        const int ready = ::poll(&p, 1, int(timeLimitMs - elapsed));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            stopped = ready == 0;
            break;
        }
        char chunk[65536];
        const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        wire.append(chunk, n);
    }
    ::close(pipeFds[0]);
    if (stopped)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    removeFolder(folderName);

    if (stopped)
        return {stoppedText(), {}};
    const std::optional<OfxReading> reading = ofxReadingOfWire(wire);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !reading)
        return {QStringLiteral("La lettura del file OFX si e' interrotta: il file sembra "
                               "danneggiato !"),
                {}};
    return {{}, ofxStatementOf(*reading, charset)};
}

} // namespace zorb
