#pragma once

#include <QString>

#include <optional>

namespace zorb {

// A serial line's settings as the configuration writes them: "9600,n,8,1".
struct SerialSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };
    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
};

// Baud rate, parity letter (n, e, o, m or s, either case), data bits (5 to 8) and stop bits
// (1, 1.5 or 2), separated by commas; nothing for any other text.
std::optional<SerialSettings> parseSerialSettings(const QString& text);

// The device of a configured port: a number counts the system's serial ports from 1 (1 is
// /dev/ttyS0); a path, as for a USB modem, is taken as it is. Nothing for any other text.
std::optional<QString> serialDevice(const QString& port);

} // namespace zorb
