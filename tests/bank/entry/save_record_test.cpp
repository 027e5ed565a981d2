/*
 * Checks the text steps of a save one by one, without a window or a file. They complete the euro
 * decimals, fit the causale to its column, turn the amount into the stored lire text and put
 * together the question.
 */
#include "bank/entry/save_record.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

TEST(SaveRecord, EuroDecimalsAreCompleted) {
    // The completion works on the text and adds no leading zero, so an empty box gives ".00" and a
    // lone minus "-.00".
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12.00"},     {"12.5", "12.50"}, {"12.50", "12.50"}, {"", ".00"},
        {"-12.5", "-12.50"}, {".5", ".50"},     {"-", "-.00"},
    };
    for (const auto& [typed, completed] : cases)
        EXPECT_EQ(withEuroDecimals(typed), completed) << typed;
}

TEST(SaveRecord, CausaleIsCutOrFilledToItsColumnsWithoutControlCharacters) {
    // The column has 28 characters. CR and LF each become one blank instead of vanishing, so "BMT
    // COOP" has 9 characters and needs 19 more.
    const std::pair<QString, QString> cases[] = {
        {"SPESA", "SPESA" + QString(23, ' ')},
        {QString(30, 'A'), QString(28, 'A')},
        {"BMT\r\nCOOP", "BMT  COOP" + QString(19, ' ')},
        {QStringLiteral(u"CAFFÈ"), QStringLiteral(u"CAFFÈ") + QString(23, ' ')},
        {"", QString(28, ' ')},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(filledCausale(typed), stored) << typed.toStdString();
}

TEST(SaveRecord, AmountsAreStoredInLire) {
    struct Case {
        const char* box;
        bool euro;
        const char* stored;
    };
    // Euro amounts are multiplied and rounded down: 50.00 gives 96813.5 and is stored as 96813. A
    // result that is not negative gets a blank in place of the sign. Lire just lose their outer
    // blanks, and an empty text stays empty.
    const Case cases[] = {
        {"12.50", true, " 24203"},
        {"-12.50", true, "-24204"},
        {".00", true, " 0"},
        {"-.00", true, " 0"},
        {"50.00", true, " 96813"},
        {"  125000 ", false, "125000"},
        {"-3000", false, "-3000"},
        {"", false, ""},
        {"9999999.00", true, " 19362698063"}, // too long for the record: the save refuses it
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedAmountText(c.box, c.euro, 1936.27), c.stored) << c.box;
}

TEST(SaveRecord, TheQuestionShowsTheRecordAndWarnsOfAnotherYear) {
    // The last field is the current year in two digits. It equals the end of the date here, so no
    // warning follows; with 99 in the date below, the same question gets one.
    SaveQuestion question{"25/12/26", "SPESA" + QString(23, ' '), "12.50", "Euro", "conto.dat",
                          "26"};
    const QString record = "25/12/26  SPESA" + QString(23, ' ') + "12.50";
    EXPECT_EQ(saveQuestionText(question), "Sei Sicuro di voler SALVARE il Seguente Record \r\n" +
                                              record + "\r\nin  EURO  Nel file conto.dat ?");
    question.date = "25/12/99";
    question.currency = "Lire";
    EXPECT_EQ(saveQuestionText(question),
              "Sei Sicuro di voler SALVARE il Seguente Record \r\n25/12/99  SPESA" +
                  QString(23, ' ') +
                  "12.50\r\nin  LIRE  Nel file conto.dat ?\r\n\r\n ATTENZIONE ! Controlla "
                  "l'anno ! 99 ?\r\n");
}

} // namespace
} // namespace zorb::test
