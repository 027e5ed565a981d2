/*
 * Turns configuration text for a serial line into checked values without touching a device. The
 * settings text is split at its commas and each field goes to a strict parser of its own; one bad
 * field refuses the whole text. Port numbers go through the same digit reader, and no state is
 * kept between calls.
 */
#include "platform/serial_settings.h"

#include <QStringList>

namespace zorb {

namespace {

// A whole number written with digits only, no sign or blank, within the limit.
std::optional<int> digitsValue(const QString& text, int limit) {
    // Nine digits at most keep the sum below within an int (999999999 fits), so the limit can wait
    // until after the loop. Leading zeros count towards the nine.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > limit)
        return std::nullopt;
    return value;
}

std::optional<SerialSettings::Parity> parityOf(const QString& letter) {
    using Parity = SerialSettings::Parity;
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter.front().toLower().unicode()) {
    case 'n':
        return Parity::None;
    case 'e':
        return Parity::Even;
    case 'o':
        return Parity::Odd;
    case 'm':
        return Parity::Mark;
    case 's':
        return Parity::Space;
    default:
        return std::nullopt;
    }
}

std::optional<SerialSettings::StopBits> stopBitsOf(const QString& text) {
    using StopBits = SerialSettings::StopBits;
    if (text == QLatin1String("1"))
        return StopBits::One;
    if (text == QLatin1String("1.5"))
        return StopBits::OneAndHalf;
    if (text == QLatin1String("2"))
        return StopBits::Two;
    return std::nullopt;
}

} // namespace

std::optional<SerialSettings> parseSerialSettings(const QString& text) {
    const QStringList fields = text.split(QLatin1Char(','));
    // The split keeps empty fields: "9600,n,8," has four and is refused for its stop bits instead.
    if (fields.size() != 4)
        return std::nullopt;
    const std::optional<int> baudRate = digitsValue(fields[0], 4'000'000);
    const std::optional<SerialSettings::Parity> parity = parityOf(fields[1]);
    const std::optional<int> dataBits = digitsValue(fields[2], 8);
    const std::optional<SerialSettings::StopBits> stopBits = stopBitsOf(fields[3]);
    // digitsValue bounds only from above, so a zero baud rate and data bits under 5 are refused
    // here.
    if (!baudRate || *baudRate == 0 || !parity || !dataBits || *dataBits < 5 || !stopBits)
        return std::nullopt;
    return SerialSettings{*baudRate, *parity, *dataBits, *stopBits};
}

std::optional<QString> serialDevice(const QString& port) {
    if (port.startsWith(QLatin1Char('/')))
        return port;
    const std::optional<int> number = digitsValue(port, 256);
    // Zero would give /dev/ttyS-1; 256, the highest accepted, gives /dev/ttyS255.
    if (!number || *number == 0)
        return std::nullopt;
    return QStringLiteral("/dev/ttyS%1").arg(*number - 1);
}

} // namespace zorb
