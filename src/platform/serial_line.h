#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

namespace zorb {

// The serial line to the modem. The program only writes to it. Every call says whether it
// worked, so that a dial can go through all its steps and report any failure once.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    // False for a text that is no settings text; the line keeps its settings then.
    virtual bool setSettings(const QString& settings) = 0;
    // False for a port that names no device, or while the line is open.
    virtual bool setPort(const QString& port) = 0;
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    // True once every byte has left for the device.
    virtual bool write(const QByteArray& bytes) = 0;
    // Closing a line that is not open does nothing and works.
    virtual bool close() = 0;
};

// The line through Qt's serial port: write only, no flow control.
class SystemSerialLine : public SerialLine {
public:
    bool setSettings(const QString& settings) override;
    bool setPort(const QString& port) override;
    bool open() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    bool close() override;

private:
    QSerialPort port_;
};

} // namespace zorb
