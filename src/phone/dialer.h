#pragma once

#include <QString>

namespace zorb {

class MainWindow;

// The call window and the modem behind it.
void pickNumber(MainWindow& w); // a mouse release over the text box
void addPrefix(MainWindow& w, const QString& prefix);
void dialNumber(MainWindow& w);   // "on"
void releaseModem(MainWindow& w); // "off"
void closeCallWindow(MainWindow& w);
void hideLogButtons(MainWindow& w); // "salva" and "annulla"
void giveUpLogging(MainWindow& w);  // "annulla"

// Wires the call window's controls and the text box's mouse release.
void connectDialer(MainWindow& w);

} // namespace zorb
