#pragma once

namespace zorb {

class MainWindow;

// "Canc": in bank mode removes the movement picked from the "Num" column after a question;
// in text mode deletes the line whose number is in the record box.
void deleteCommand(MainWindow& w);

} // namespace zorb
