#include "platform/serial_line.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorb {
namespace {

using test::PseudoTerminal;

TEST(SystemSerialLine, WritesExactlyTheBytesToTheDevice) {
    PseudoTerminal modem;
    SystemSerialLine line;
    ASSERT_TRUE(line.setSettings(QStringLiteral("9600,n,8,1")));
    ASSERT_TRUE(line.setPort(modem.device()));
    ASSERT_TRUE(line.open());
    EXPECT_TRUE(line.isOpen());
    // A port cannot change under an open line, nor be opened twice.
    EXPECT_FALSE(line.setPort(QStringLiteral("1")));
    EXPECT_FALSE(line.open());
    // Settings apply to the open line.
    EXPECT_TRUE(line.setSettings(QStringLiteral("2400,n,8,2")));
    EXPECT_TRUE(line.write("atdt123\r\n"));
    EXPECT_TRUE(line.write(QByteArray("\0\xff", 2)));
    EXPECT_TRUE(line.close());
    EXPECT_FALSE(line.isOpen());
    EXPECT_TRUE(line.close());
    EXPECT_EQ(modem.received(), QByteArray("atdt123\r\n\0\xff", 11));
    // The same device again, after the close.
    ASSERT_TRUE(line.open());
    EXPECT_TRUE(line.write("atz0\r\n"));
    EXPECT_EQ(modem.received(), QByteArray("atz0\r\n"));
}

TEST(SystemSerialLine, SaysWhatFailed) {
    SystemSerialLine line;
    EXPECT_FALSE(line.setSettings(QStringLiteral("9600,x,8,1")));
    EXPECT_FALSE(line.setPort(QStringLiteral("COM1")));
    EXPECT_FALSE(line.write("atz0\r\n")); // not open
    ASSERT_TRUE(line.setPort(QStringLiteral("/dev/zorb-no-such-port")));
    EXPECT_FALSE(line.open());
    EXPECT_FALSE(line.isOpen());

    // A path to an ordinary file is no serial device: it is not opened, nor written.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("keep");
    notes.close();
    ASSERT_TRUE(line.setPort(file));
    EXPECT_FALSE(line.open());
    EXPECT_FALSE(line.write("atdt1\r\n"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("keep"));

    PseudoTerminal modem;
    ASSERT_TRUE(line.setPort(modem.device()));
    ASSERT_TRUE(line.open());
    modem.hangUp();
    EXPECT_FALSE(line.write("atz0\r\n"));
}

} // namespace
} // namespace zorb
