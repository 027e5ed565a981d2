#pragma once

#include "bank/export_movements.h"

#include <QList>
#include <QString>

#include <utility>

namespace zorb {

// The account a register's movements are on in the journal: "assets:banca:" and a name.
QString registerAccountOf(const QString& name);

// The name of a register's account from its file's name: the name without its folder and
// last extension ("conto.dat" is "conto"), made a name both tools read as one account.
QString accountNameOfFile(const QString& bankFileName);

// A name made one account name: letters, digits, "-", "_" and "." kept, anything else (a
// blank, ":" which would make a sub-account, ";" which starts a comment) as "-"; an empty
// one is "conto".
QString accountNamePart(const QString& name);

// The lines of zorb.cfg that name a register's account, "conto FILE=NAME" (FILE up to the
// last "="), in the file's order, FILE and NAME without blanks around them. The configuration
// rules read such a line as a comment, as they read every line kind they do not know.
QList<std::pair<QString, QString>> accountLinesOf(const QString& configurationText);

// The causale as a journal's description: a ";" would start a comment, a control character
// would end the line, so they become "," and a blank.
QString journalDescription(const QString& causale);

// The journal of the movements for hledger and ledger: amounts in lire as the commodity ITL
// with no decimals, the fixed rate of the euro as a price so that both can show EUR; each
// movement a transaction dated ISO, its number as the code, the causale as description, the
// amount on the account and its opposite on "entrate" or "uscite"; a movement of 0 (a note)
// a comment line; the balance the listing starts from as "Saldo iniziale". The heading is
// the comment that opens the file.
QString journalText(const ExportedRegister& listed, const QString& account, const QString& heading);

} // namespace zorb
