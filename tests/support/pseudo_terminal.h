#pragma once

#include <QByteArray>
#include <QString>

namespace zorb::test {

// A pseudo-terminal standing in for the modem: the program opens its device as the serial
// port, and the test reads here what reached the other end.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& device() const { return device_; }
    // Everything written since the last call.
    QByteArray received();
    // The modem goes away: writes to the device fail from now on.
    void hangUp();

private:
    int master_ = -1;
    QString device_;
};

} // namespace zorb::test
