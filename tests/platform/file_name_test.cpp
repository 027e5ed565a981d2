#include "platform/file_name.h"
#include "platform/system_name.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

TEST(HasControlCharacter, FindsWhatNoFileNameHolds) {
    struct Case {
        QString name;
        bool refused;
    };
    // The names with a null are given their length, 10, since they would otherwise end at it.
    // U+0085 shows that controls above ASCII count as well.
    const Case cases[] = {
        {QStringLiteral("conto.dat"), false},
        {QStringLiteral("cart\u00E8lla/c\u00F6nto \u0441\u0447\u0451\u0442.dat"), false},
        {QStringLiteral("conto.dat "), false}, // a blank is a character of names
        {QString::fromLatin1("conto.dat\0", 10), true},
        {QString::fromLatin1("co\0nto.dat", 10), true},
        {QStringLiteral("conto\r"), true},
        {QStringLiteral("riga\ndue"), true},
        {QStringLiteral("con\ttab"), true},
        {QStringLiteral("canc\x7f"), true},
        {QStringLiteral("c1\u0085"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasControlCharacter(c.name), c.refused) << c.name.toStdString();
}

// What the system is given for a name reads back as that name, a byte order mark in front
// too: the versions and the imported ids are named after the register's name read back.
TEST(NameOfSystem, GivesBackTheNameTheSystemWasGiven) {
    for (const QString& name :
         {QStringLiteral("conto.dat"), QStringLiteral("cart\u00E8lla/c\u00F6nto.dat"),
          QStringLiteral("\uFEFFconto.dat"), QStringLiteral("/tmp/\uFEFFat")}) {
        QByteArray bytes;
        ASSERT_TRUE(systemNameOf(name, bytes)) << name.toStdString();
        EXPECT_EQ(nameOfSystem(bytes), name) << name.toStdString();
    }
}

} // namespace
} // namespace zorb::test
