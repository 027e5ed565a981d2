#pragma once

#include "bank/currency.h"
#include "import/import_plan.h"
#include "import/statement.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>

#include <optional>

namespace zorb {

// The balance the statement states beside the register's at the end of the same day, once
// the rows the user chose are in; both in lire.
struct BalanceCheck {
    QDate date;
    double bankLire = 0;
    double registerLire = 0;
    // The register holds whole lire, so a euro amount is off by up to half a lira in it; the
    // balances agree when they are less than half a euro cent apart.
    bool agree = false;
    double difference() const { return registerLire - bankLire; }
    bool operator==(const BalanceCheck&) const = default;
};

// Nothing when the statement states no balance, or one on a day a register cannot hold.
std::optional<BalanceCheck> balanceCheck(QByteArrayView registerFile, const Statement& statement,
                                         const ImportPlan& plan, const QList<bool>& switched,
                                         double rate = lirePerEuro);

} // namespace zorb
