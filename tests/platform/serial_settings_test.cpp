/*
 * Checks the two readers of a serial line's setup, one for the text with speed, parity, data bits
 * and stop bits, the other for the port. Both answer with a value that may be absent, so a wrong
 * text gives nothing instead of a guessed default.
 */
#include "platform/serial_settings.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

using Parity = SerialSettings::Parity;
using StopBits = SerialSettings::StopBits;

TEST(SerialSettings, ReadsEveryField) {
    struct Case {
        const char* text;
        int baudRate;
        Parity parity;
        int dataBits;
        StopBits stopBits;
    };
    // Parity letters count in either case. Together the rows use every parity listed, 5 to 8 data
    // bits and three stop bit values.
    const Case cases[] = {
        {"9600,n,8,1", 9600, Parity::None, 8, StopBits::One},
        {"1200,E,7,2", 1200, Parity::Even, 7, StopBits::Two},
        {"115200,o,5,1.5", 115200, Parity::Odd, 5, StopBits::OneAndHalf},
        {"300,m,6,1", 300, Parity::Mark, 6, StopBits::One},
        {"2400,S,8,1", 2400, Parity::Space, 8, StopBits::One},
    };
    for (const Case& c : cases) {
        const std::optional<SerialSettings> s = parseSerialSettings(QString::fromLatin1(c.text));
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->baudRate, c.baudRate) << c.text;
        EXPECT_EQ(s->parity, c.parity) << c.text;
        EXPECT_EQ(s->dataBits, c.dataBits) << c.text;
        EXPECT_EQ(s->stopBits, c.stopBits) << c.text;
    }
}

TEST(SerialSettings, RefusesAnythingElse) {
    // Spaces are not trimmed, 1.0 is no other way to write 1, and 99999999999 does not fit a
    // 32-bit int.
    for (const char* text : {"", "9600", "9600,n,8", "9600,n,8,1,1", "0,n,8,1", "-9600,n,8,1",
                             "96x0,n,8,1", "9600,x,8,1", "9600,nn,8,1", "9600,n,9,1", "9600,n,4,1",
                             "9600,n,8,3", "9600,n,8,1.0", "9600, n,8,1", "99999999999,n,8,1"})
        EXPECT_FALSE(parseSerialSettings(QString::fromLatin1(text))) << text;
}

TEST(SerialSettings, PortNumbersCountFromOneAndPathsAreKept) {
    // A number is one more than the device's: 4 gives ttyS3.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "/dev/ttyS0"},
        {"4", "/dev/ttyS3"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/pts/7", "/dev/pts/7"},
    };
    for (const auto& [port, device] : cases)
        EXPECT_EQ(serialDevice(QString::fromLatin1(port)), QString::fromLatin1(device)) << port;
    for (const char* port : {"", "0", "-1", "COM1", "ttyUSB0", "1 ", "../x"})
        EXPECT_FALSE(serialDevice(QString::fromLatin1(port))) << port;
}

} // namespace
} // namespace zorb
