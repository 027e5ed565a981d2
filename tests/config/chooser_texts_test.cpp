/*
 * Covers the text under which a file is displayed, made of full name, size and date, and the way
 * back from that text to the name. A text without such a tail is its own name.
 */
#include "config/chooser_texts.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(ChooserTexts, FullNameAndTheDisplayOfAFile) {
    EXPECT_EQ(fullFileName(QStringLiteral("/home/io"), QStringLiteral("conto")),
              QStringLiteral("/home/io/conto"));
    // The root folder already ends in a slash, so none is added and the result is not "//conto".
    EXPECT_EQ(fullFileName(QStringLiteral("/"), QStringLiteral("conto")), QStringLiteral("/conto"));
    EXPECT_EQ(fileDisplayText(QStringLiteral("/home/io/conto"), 4545,
                              QDateTime(QDate(2001, 3, 5), QTime(14, 22))),
              QStringLiteral("/home/io/conto   4545 05-Mar-01"));
    EXPECT_EQ(fileDisplayText(QStringLiteral("/x"), 0, QDateTime(QDate(2026, 12, 22), QTime())),
              QStringLiteral("/x   0 22-Dec-26"));
}

TEST(ChooserTexts, TheNameOnTheDisplay) {
    struct Case {
        const char* display;
        const char* name;
    };
    // Just the last size and date are cut: in the fifth case "7 01-Jan-02" goes, while "12
    // 05-Mar-01" stays as part of the name.
    const Case cases[] = {
        {"/home/io/conto   4545 05-Mar-01", "/home/io/conto"},
        {"/home/io/conto 2001.dat   90 05-Mar-01", "/home/io/conto 2001.dat"}, // blanks kept
        {"altro.dat", "altro.dat"},                                            // a list entry
        {"mio conto", "mio conto"},
        {"/a   12 05-Mar-01 copia   7 01-Jan-02", "/a   12 05-Mar-01 copia"},
        {"Scegli il file !", "Scegli il file !"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOnDisplay(QString::fromLatin1(c.display)), QString::fromLatin1(c.name))
            << c.display;
}

} // namespace
} // namespace zorb
