#pragma once

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/phone_handler.h"
#include "platform/printer.h"
#include "platform/serial_line.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

// Movements ascending from 1977 to the end of 2026, several a day for the largest file. An
// income now and then covers the spending since the last one, so the balance stays near zero.
QByteArray bankFile(int movements);

// bankFile's amounts in lire: a spending is at most largestSpending; an income, one movement in
// incomeEvery, covers the spendings since the one before give or take, so it is at most
// largestIncome.
inline constexpr int incomeEvery = 25;
inline constexpr qint64 largestSpending = 300'999;
inline constexpr qint64 largestIncome = (incomeEvery - 1) * largestSpending + 59'999;

// A statement as UniCredit's CSV export has it ("Data Registrazione;Data valuta;Descrizione;
// Importo (EUR)", dd/mm/yyyy dates, "-1.234,56" amounts, descriptions after the bank's
// reference number with runs of blanks inside), of that many rows, oldest first, dated across
// bankFile's years so that its rows fall among the register's movements. Its spendings are all
// above largestSpending and its incomes above largestIncome, so that no row is already in such
// a register, or maybe there: every row is new to it.
QByteArray uniCreditStatement(int rows);

// The generated files, in one temporary directory that is the current directory, and the
// window of the size in hand; a window is started again when another size is asked for.
// The window's services are the real ones: a message waits its second and a box waits for
// a click, so what is timed must show neither.
class Registers {
public:
    Registers();

    const QString& file(int movements);
    zorb::MainWindow& window(int movements);

private:
    QTemporaryDir dir_;
    std::map<int, QString> files_;
    zorb::MessageBoxDialogs dialogs_;
    zorb::SystemClock clock_;
    zorb::SystemSerialLine serial_;
    zorb::DesktopPhoneHandler phone_; // never dials here
    zorb::SystemPrinter printer_;
    QSettings settings_; // the user's taste, at 100%: the figures are those of the plain window
    std::unique_ptr<zorb::MainWindow> window_;
    int windowSize_ = 0;
};
