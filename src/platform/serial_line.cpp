#include "platform/serial_line.h"

#include "platform/serial_settings.h"

namespace zorb {

namespace {

// A few bytes at any usual speed leave well within this; longer means the device is stuck.
constexpr int writeTimeoutMs = 3000;

QSerialPort::Parity qtParity(SerialSettings::Parity parity) {
    switch (parity) {
    case SerialSettings::Parity::None:
        return QSerialPort::NoParity;
    case SerialSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case SerialSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case SerialSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case SerialSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits qtStopBits(SerialSettings::StopBits stopBits) {
    switch (stopBits) {
    case SerialSettings::StopBits::One:
        return QSerialPort::OneStop;
    case SerialSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case SerialSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

} // namespace

bool SystemSerialLine::setSettings(const QString& settings) {
    const std::optional<SerialSettings> parsed = parseSerialSettings(settings);
    if (!parsed)
        return false;
    // On an open port each setter applies at once and may be refused, by its result or by an
    // error it leaves; on a closed one they are kept for the open, which fails if the device
    // refuses them.
    port_.clearError();
    bool ok = port_.setBaudRate(parsed->baudRate);
    ok = port_.setParity(qtParity(parsed->parity)) && ok;
    ok = port_.setDataBits(QSerialPort::DataBits(parsed->dataBits)) && ok;
    ok = port_.setStopBits(qtStopBits(parsed->stopBits)) && ok;
    ok = port_.setFlowControl(QSerialPort::NoFlowControl) && ok;
    return ok && port_.error() == QSerialPort::NoError;
}

bool SystemSerialLine::setPort(const QString& port) {
    const std::optional<QString> device = serialDevice(port);
    if (!device || port_.isOpen())
        return false;
    port_.setPortName(*device);
    return true;
}

bool SystemSerialLine::open() {
    return !port_.isOpen() && port_.open(QIODevice::WriteOnly);
}

bool SystemSerialLine::isOpen() const {
    return port_.isOpen();
}

bool SystemSerialLine::write(const QByteArray& bytes) {
    if (!port_.isOpen() || port_.write(bytes) != bytes.size())
        return false;
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(writeTimeoutMs))
            return false;
    return true;
}

bool SystemSerialLine::close() {
    if (!port_.isOpen())
        return true;
    port_.clearError();
    port_.close();
    return port_.error() == QSerialPort::NoError;
}

} // namespace zorb
