#include "bank_files.h"

#include "app/zoom.h"

#include "bank/bank_file.h"
#include "bank/currency.h"
#include "bank_window.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <array>
#include <cmath>
#include <random>

namespace {

constexpr qint64 leastSpending = 1'000;
constexpr qint64 spendingSpread = 300'000;
constexpr qint64 incomeSpread = 100'000;
constexpr qint64 incomeBelowSpent = 40'000;
// The header's limits are tied to the spreads here, because uniCreditStatement relies on them to
// stay clear of every register amount.
static_assert(largestSpending == leastSpending + spendingSpread - 1);
static_assert(largestIncome ==
              (incomeEvery - 1) * largestSpending + incomeSpread - 1 - incomeBelowSpent);

const QDate firstDay(1977, 1, 1);
const QDate lastDay(2026, 12, 31);

} // namespace

QByteArray bankFile(int movements) {
    static const std::array<const char*, 12> causali = {
        "Spesa supermercato %1",      "Pagamento carta farmacia",   "Prelievo bancomat %1",
        "Bolletta gas n. %1",         "Enel energia fatt. %1",      "Affitto",
        "Pagamento carta ristorante", "Telefono fattura %1",        "Assicurazione auto",
        "Acqua potabile %1",          "Pagamento carta carburante", "Scadenza bollo auto"};
    // Every draw advances this one generator, so adding, dropping or reordering a draw changes all
    // the movements after it.
    std::mt19937 random(20240101);
    const QDate first = firstDay;
    const qint64 days = first.daysTo(lastDay);

    // The header's count takes in the header record itself, hence one more than the movements.
    QByteArray file = zorb::headerWithCount(zorb::newBankHeader(), movements + 1);
    file.reserve(qsizetype(movements + 1) * zorb::recordLength);
    qint64 spent = 0;
    for (int i = 0; i < movements; ++i) {
        // Integer division keeps the dates ascending and lets neighbours share a day: over 18,261
        // days, 100,000 movements put i = 0 to 5 on the first day and i = 6 on the second.
        const QDate date = first.addDays(days * i / movements);
        const QByteArray key = zorb::dateKeyOf(date.toString(QStringLiteral("dd/MM/yy")));
        qint64 lire;
        QString causale;
        if (i % incomeEvery == incomeEvery - 1) {
            // The draw of 0 to 99,999 less 40,000 moves the income from 40,000 below the spendings
            // since the last one to 59,999 above.
            lire = spent + qint64(random() % incomeSpread) - incomeBelowSpent;
            spent = 0;
            causale = QStringLiteral("Stipendio mese %1").arg(date.month());
        } else {
            const char* text = causali[random() % causali.size()];
            causale = QString::fromLatin1(text);
            if (causale.contains(QStringLiteral("%1")))
                causale = causale.arg(random() % 100'000);
            // The last causale is a reminder and moves no money. Comparing pointers is enough, as
            // text was taken from this same array.
            lire = text == causali.back() ? 0 : qint64(random() % spendingSpread) + leastSpending;
            spent += lire;
            lire = -lire;
        }
        // A blank stands where the minus would, so an amount that is not negative still has a sign
        // place.
        const QString amount =
            lire < 0 ? QString::number(lire) : QLatin1Char(' ') + QString::number(lire);
        file += zorb::movementRecord(key, causale, amount);
    }
    return file;
}

namespace {

// Euro cents as UniCredit writes them: "-1.234,56".
QByteArray uniCreditAmount(qint64 cents) {
    QByteArray text = cents < 0 ? "-" : "";
    const qint64 size = cents < 0 ? -cents : cents;
    const QByteArray euro = QByteArray::number(size / 100);
    for (qsizetype i = 0; i < euro.size(); ++i) {
        // A point goes in wherever a multiple of three digits is left: for "1234" that is at i =
        // 1, giving "1.234".
        if (i > 0 && (euro.size() - i) % 3 == 0)
            text += '.';
        text += euro[i];
    }
    // Cents are padded to two digits, so 5 becomes "0,05".
    return text + ',' + QByteArray::number(size % 100).rightJustified(2, '0');
}

// The fewest euro cents that the import turns into more than these lire.
qint64 centsAbove(qint64 lire) {
    // Rounding up gives a whole cent at or above the lire, and one more keeps the result strictly
    // above even when the division is exact. At 1936.27 lire to the euro, 300,999 lire are
    // 15,545.3 cents, so 15,547 is returned.
    return qint64(std::ceil(double(lire) * 100 / zorb::lirePerEuro)) + 1;
}

} // namespace

QByteArray uniCreditStatement(int rows) {
    // As the bank writes them after its reference number: capitals, runs of blanks between
    // the parts.
    static const std::array<const char*, 10> spendings = {
        "PAGAMENTO POS      ESSELUNGA MILANO     CARTA %1",
        "PAGAMENTO POS      COOP LOMBARDIA  SESTO     CARTA %1",
        "ADDEBITO SDD   ENEL ENERGIA SPA   FATT. %1",
        "ADDEBITO SDD   A2A GAS   CLIENTE %1",
        "PRELIEVO BANCOMAT   ATM %1   MILANO",
        "BONIFICO DA VOI DISPOSTO   A FAVORE DI CONDOMINIO VIA ROMA   RATA %1",
        "PAGAMENTO POS      FARMACIA CENTRALE     CARTA %1",
        "ADDEBITO SDD   ASSICURAZIONI GENERALI   POLIZZA %1",
        "PAGAMENTO F24   AGENZIA ENTRATE   DELEGA %1",
        "COMMISSIONI E SPESE   CANONE MENSILE CONTO"};
    static const std::array<const char*, 2> incomes = {
        "BONIFICO A VOSTRO FAVORE   DA ROSSI MARIO   STIPENDIO MESE %1",
        "BONIFICO A VOSTRO FAVORE   DA INPS   RIMBORSO %1"};
    const qint64 leastSpendingCents = centsAbove(largestSpending);
    const qint64 leastIncomeCents = centsAbove(largestIncome);

    std::mt19937 random(20250101);
    const qint64 days = firstDay.daysTo(lastDay);
    QByteArray csv = "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\n";
    csv.reserve(qsizetype(rows) * 110);
    for (int i = 0; i < rows; ++i) {
        const QDate booked = firstDay.addDays(days * i / rows);
        // The draw is made signed before it is negated, since the generator's type is unsigned and
        // would wrap round.
        const QDate valued = booked.addDays(-qint64(random() % 3));
        const bool income = i % incomeEvery == incomeEvery - 1;
        QString description = QString::fromLatin1(income ? incomes[random() % incomes.size()]
                                                         : spendings[random() % spendings.size()]);
        if (description.contains(QStringLiteral("%1")))
            description = description.arg(random() % 10'000);
        const qint64 size = qint64(random() % 150'000);
        // Sizes run from the least up to 149,999 cents more, so even the smallest row exceeds its
        // limit.
        const qint64 cents = income ? leastIncomeCents + size : -(leastSpendingCents + size);
        // The reference number: fifteen digits, a comma, six more.
        const qint64 reference = 100'000'000'000'000 + qint64(random() % 900'000'000) * 1'000'000;
        // The first draw fills the digits above the last six and this one the last six, so the sum
        // stays at fifteen digits.
        const qint64 referenceEnd = reference + qint64(random() % 1'000'000);
        const QByteArray blanks(2 + int(random() % 2), ' ');
        csv += booked.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ';';
        csv += valued.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ';';
        csv += QByteArray::number(referenceEnd) + ',' +
               QByteArray::number(100'000 + random() % 900'000) + blanks;
        csv += description.toLatin1() + ';' + uniCreditAmount(cents) + '\n';
    }
    return csv;
}

Registers::Registers()
    : settings_(dir_.filePath(QStringLiteral("zorb.ini")), QSettings::IniFormat) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        qFatal("no temporary directory");
    settings_.setValue(QLatin1String(zorb::zoomSetting), 100);
}

const QString& Registers::file(int movements) {
    // Map entries stay where they are as others are added, so a returned name remains valid for
    // the life of this object.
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
        window_ = startOnBankFile({dialogs_, clock_, serial_, printer_, phone_, settings_},
                                  file(movements));
        windowSize_ = movements;
    }
    return *window_;
}
