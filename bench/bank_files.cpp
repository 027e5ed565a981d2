#include "bank_files.h"

#include "bank/bank_file.h"
#include "bank_window.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <array>
#include <random>

QByteArray bankFile(int movements) {
    static const std::array<const char*, 12> causali = {
        "Spesa supermercato %1",      "Pagamento carta farmacia",   "Prelievo bancomat %1",
        "Bolletta gas n. %1",         "Enel energia fatt. %1",      "Affitto",
        "Pagamento carta ristorante", "Telefono fattura %1",        "Assicurazione auto",
        "Acqua potabile %1",          "Pagamento carta carburante", "Scadenza bollo auto"};
    std::mt19937 random(20240101);
    const QDate first(1977, 1, 1);
    const qint64 days = first.daysTo(QDate(2026, 12, 31));

    QByteArray file = zorb::headerWithCount(zorb::newBankHeader(), movements + 1);
    file.reserve(qsizetype(movements + 1) * zorb::recordLength);
    qint64 spent = 0;
    for (int i = 0; i < movements; ++i) {
        const QDate date = first.addDays(days * i / movements);
        const QByteArray key = zorb::dateKeyOf(date.toString(QStringLiteral("dd/MM/yy")));
        qint64 lire;
        QString causale;
        if (i % 25 == 24) {
            lire = spent + qint64(random() % 100'000) - 40'000;
            spent = 0;
            causale = QStringLiteral("Stipendio mese %1").arg(date.month());
        } else {
            const char* text = causali[random() % causali.size()];
            causale = QString::fromLatin1(text);
            if (causale.contains(QStringLiteral("%1")))
                causale = causale.arg(random() % 100'000);
            lire = text == causali.back() ? 0 : qint64(random() % 300'000) + 1'000;
            spent += lire;
            lire = -lire;
        }
        const QString amount =
            lire < 0 ? QString::number(lire) : QLatin1Char(' ') + QString::number(lire);
        file += zorb::movementRecord(key, causale, amount);
    }
    return file;
}

Registers::Registers() {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        qFatal("no temporary directory");
}

const QString& Registers::file(int movements) {
    auto [it, added] = files_.try_emplace(movements, QStringLiteral("bank%1.dat").arg(movements));
    if (added) {
        QFile out(it->second);
        if (!out.open(QIODevice::WriteOnly) || out.write(bankFile(movements)) < 0)
            qFatal("cannot write the bank file");
    }
    return it->second;
}

zorb::MainWindow& Registers::window(int movements) {
    if (!window_ || windowSize_ != movements) {
        window_.reset();
        window_ = startOnBankFile({dialogs_, clock_, serial_, printer_}, file(movements));
        windowSize_ = movements;
    }
    return *window_;
}
