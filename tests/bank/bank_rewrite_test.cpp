/*
 * Checks that rewriteBankFile puts a header and its movements in place of an existing file,
 * counting the records itself and leaving no zorb.tmp behind.
 */
#include "bank/bank_file.h"
#include "bank/bank_rewrite.h"

#include "support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

TEST(BankRewrite, HeaderCountFollowsTheRecordsAndTheFileIsReplacedWhole) {
    TempDir dir;
    dir.write(QStringLiteral("conto"), "old");
    const QByteArray header = "9     I0GOriservato" + QByteArray(25, ' ') + '\n';
    const QByteArray movements =
        movementRecord("C60101", "uno", "1") + movementRecord("C60102", "due", "-2");
    ASSERT_TRUE(rewriteBankFile(QStringLiteral("conto"), header, movements).ok());
    // The 9 passed in gives way to 3, because the header counts as a record beside the two
    // movements; with no movements the count is 1.
    EXPECT_EQ(fileBytes(QStringLiteral("conto")),
              "3     I0GOriservato" + QByteArray(25, ' ') + '\n' + movements);
    EXPECT_FALSE(QFile::exists(QStringLiteral("zorb.tmp")));

    ASSERT_TRUE(rewriteBankFile(QStringLiteral("conto"), header, {}).ok());
    EXPECT_EQ(fileBytes(QStringLiteral("conto")).left(6), QByteArray("1     "));
}

} // namespace
} // namespace zorb::test
